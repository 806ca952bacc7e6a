// The buckling, load and lateral-buckling state that the report and the results dialog show per
// axis, and the verification lines of a point that could not be checked.
#include "common/codefw/not_checkable.h"
#include "common/modulecore/safe_format.h"
#include "modules/steelno/results/res_results.h"

namespace steelno {
namespace state_getters {
namespace {

constexpr unsigned kValueN = 0;  // host force value: N, positive in compression
constexpr double kLoadTypeCompression = 1e-6;
constexpr int kTextNoCheck = 317;

// Both comparisons are strict: N = 0 is no compression.
bool Buckled(double n, SHORT axisOn) { return n > 0.0 && axisOn == 1; }
bool Loaded(double n, SHORT axisOn) { return n > kLoadTypeCompression && axisOn == 1; }

}  // namespace
}  // namespace state_getters

double RES_Results::AxialForce() { return GetValue(state_getters::kValueN); }

void RES_Results::GetBuckTypeY(SHORT& type)
{
    const bool on = state_getters::Buckled(AxialForce(), GetResultRecord().BuckActiveY);
    type = on ? GetMembDef().params.SuppCondY : kNoBucklingPicture;
}

void RES_Results::GetBuckTypeZ(SHORT& type)
{
    const bool on = state_getters::Buckled(AxialForce(), GetResultRecord().BuckActiveZ);
    type = on ? GetMembDef().params.SuppCondZ : kNoBucklingPicture;
}

void RES_Results::GetLoadTypeY(SHORT& type)
{
    const bool on = state_getters::Loaded(AxialForce(), GetResultRecord().BuckActiveY);
    type = on ? GetMembDef().params.LoadY : kLoadTypeNotShown;
}

void RES_Results::GetLoadTypeZ(SHORT& type)
{
    const bool on = state_getters::Loaded(AxialForce(), GetResultRecord().BuckActiveZ);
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
    if (!NotCheckable()) return false;
    line.clear();
    // Without a stored reason the line still says the point was not checked.
    const LONG reason = GetResultRecord().NotCheckableReason();
    const std::string why = reason == codefw::kReasonNone ? std::string() : LoadText(reason);
    if (number == 1) line = modulecore::SafeFormat(LoadText(codefw::kNotCheckableLine), {why});
    return true;
}

std::string RES_Results::NoCheckLine()
{
    return modulecore::SafeFormat("%s", {LoadText(state_getters::kTextNoCheck)});
}

}  // namespace steelno
