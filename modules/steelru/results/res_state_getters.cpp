// The buckling, load and lateral-buckling state that the report and the results dialog show per
// axis, and the verification lines of a point that could not be checked.
#include "common/codefw/not_checkable.h"
#include "modules/steelru/results/res_results.h"

namespace steelru {
namespace state_getters {
namespace {

constexpr SHORT kLoadTypeNotShown = -1;
constexpr SHORT kStateAxialOnly = 4;  // compression alone: no moment diagram
constexpr std::size_t kStressAxial = 4;

// Flexural buckling about an axis plays a part: compression, and the axis was checked.
bool AxisBuckled(const CODE_Result& r, SHORT axisOn) { return r.Stresses[kStressAxial] > 0.0 && axisOn == 1; }

}  // namespace
}  // namespace state_getters

void RES_Results::GetBuckTypeY(SHORT& type) const
{
    const CODE_Result& r = GetResultRecord();
    type = state_getters::AxisBuckled(r, r.BucklingOnY) ? GetMembDef().BuckTypeY : kNoBucklingType;
}

void RES_Results::GetBuckTypeZ(SHORT& type) const
{
    const CODE_Result& r = GetResultRecord();
    type = state_getters::AxisBuckled(r, r.BucklingOnZ) ? GetMembDef().BuckTypeZ : kNoBucklingType;
}

void RES_Results::GetLoadTypeY(SHORT& type) const
{
    using namespace state_getters;
    const CODE_Result& r = GetResultRecord();
    type = AxisBuckled(r, r.BucklingOnY) && r.StressState != kStateAxialOnly ? GetMembDef().CoeffNoY
                                                                              : kLoadTypeNotShown;
}

void RES_Results::GetLoadTypeZ(SHORT& type) const
{
    using namespace state_getters;
    const CODE_Result& r = GetResultRecord();
    type = AxisBuckled(r, r.BucklingOnZ) && r.StressState != kStateAxialOnly ? GetMembDef().CoeffNoZ
                                                                              : kLoadTypeNotShown;
}

void RES_Results::GetLatBuckState(SHORT& state) const
{
    // A point that was not checkable had no lateral-buckling check either.
    const CODE_Result& r = GetResultRecord();
    const bool checked = (r.Flags & kFlagNoLateralBuckling) == 0 && r.Status != kStatusNotCheckable;
    state = checked ? GetMembDef().LaterBuck : SHORT{0};
}

bool RES_Results::NotCheckableLine(int number, std::string& line)
{
    const CODE_Result& r = GetResultRecord();
    const LONG reason = r.NotCheckableReason();
    if (r.Status != kStatusNotCheckable || reason == codefw::kReasonNone) return false;
    line.clear();
    if (number == 1) line = NotCheckableText(reason);
    return true;
}

}  // namespace steelru
