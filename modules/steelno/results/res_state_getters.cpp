// The buckling, load and lateral-buckling state that the report and the results dialog show per
// axis, and the verification lines of a point that could not be checked.
#include "common/codefw/not_checkable.h"
#include "common/codefw/results/check_line.h"
#include "modules/steelno/results/ns_items_rules.h"
#include "modules/steelno/results/res_results.h"

namespace steelno {
namespace state_getters {
namespace {

constexpr double kAnyCompression = 0.0;
constexpr int kTextNoCheck = 317;

}  // namespace
}  // namespace state_getters

// N of the point, positive in compression, as the items read it.
double RES_Results::AxialForce() { return items::AxialForce(*this); }

// The comparison is strict: N = 0 is no compression. A point not checkable had no buckling check,
// whatever its reset record says of the axes.
bool RES_Results::AxisConsidered(SHORT axisActive, double threshold)
{
    return !NotCheckable() && axisActive == 1 && AxialForce() > threshold;
}

void RES_Results::GetBuckTypeY(SHORT& type)
{
    const bool on = AxisConsidered(GetResultRecord().BuckActiveY, state_getters::kAnyCompression);
    type = on ? GetMembDef().params.SuppCondY : kNoBucklingPicture;
}

void RES_Results::GetBuckTypeZ(SHORT& type)
{
    const bool on = AxisConsidered(GetResultRecord().BuckActiveZ, state_getters::kAnyCompression);
    type = on ? GetMembDef().params.SuppCondZ : kNoBucklingPicture;
}

void RES_Results::GetLoadTypeY(SHORT& type)
{
    const bool on = AxisConsidered(GetResultRecord().BuckActiveY, kLoadTypeCompression);
    type = on ? GetMembDef().params.LoadY : kLoadTypeNotShown;
}

void RES_Results::GetLoadTypeZ(SHORT& type)
{
    const bool on = AxisConsidered(GetResultRecord().BuckActiveZ, kLoadTypeCompression);
    type = on ? GetMembDef().params.LoadZ : kLoadTypeNotShown;
}

void RES_Results::IsLatBuckOn(SHORT& on) const
{
    // A point that was not checkable had no lateral-torsional check either.
    const CODE_Result& r = GetResultRecord();
    const bool checked = (r.CheckFlags & kFlagNoLateralBuckling) == 0 && !NotCheckable();
    on = checked && GetMembDef().params.LaterBuck != 0 ? 1 : 0;
}

bool RES_Results::NotCheckableLine(int number, std::string& line)
{
    return codefw::NotCheckableLine(*this, NotCheckable(), GetResultRecord().NotCheckableReason(), number, line);
}

std::string RES_Results::NoCheckLine() { return LoadText(state_getters::kTextNoCheck); }

}  // namespace steelno
