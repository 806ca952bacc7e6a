// The stability line: lateral buckling of a member bent about y, or flexural buckling of a
// member in compression alone; and the lines of an axis left out of flexural buckling on
// purpose. The combinations with buckling are in the bending line.
#include <algorithm>
#include <iterator>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_buckling_left_out.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_verif_values.h"
#include "hostapi/memb_definition.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"

namespace timberfw {

namespace {

struct StabilityCheck {
    SHORT forceCase;
    EC5_CheckFlag notChecked;  // the only thing that leaves the line out
    StabilityForm form;
};

constexpr StabilityForm kEu5Lateral{.lateral = true, .symbol = 21147, .fireSymbol = 21445, .clause = "[5.2.2b]"};
constexpr StabilityForm kEu5Flexural{.lateral = false, .symbol = 21154, .fireSymbol = 21452, .clause = "[5.2.1]"};

constexpr StabilityCheck kChecks[] = {
    {1, kFlagNoLateralBuckling, kEu5Lateral}, {3, kFlagNoLateralBuckling, kEu5Lateral},
    {5, kFlagNoLateralBuckling, kEu5Lateral}, {7, kFlagNoLateralBuckling, kEu5Lateral},
    {4, kFlagNoBuckling, kEu5Flexural},
};

// "buckling about %s: not asked (factor 0)" and "... (no buckling type)".
constexpr UINT kTextLeftOutFactorZero = 21781;
constexpr UINT kTextLeftOutNoBucklingType = 21782;

struct LeftOutAxis {
    const char* name;
    HRESULT (EC5_HostData::*segment)(double&, double&, double&);
    double MEMB_Definition::*coefficient;
    SHORT MEMB_Definition::*supportType;
};

constexpr LeftOutAxis kLeftOutAxisY{"y", &EC5_HostData::GetForceSet1, &MEMB_Definition::CoefY,
                                    &MEMB_Definition::SuppCondY};
constexpr LeftOutAxis kLeftOutAxisZ{"z", &EC5_HostData::GetForceSet2, &MEMB_Definition::CoefZ,
                                    &MEMB_Definition::SuppCondZ};

std::string LeftOutAxisLine(const EC5_Context& context, const LeftOutAxis& axis)
{
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    EC5_HostData* host = context.HostData();
    if (record == nullptr || definition == nullptr || host == nullptr || RunStopped(record->CheckFlags)) return {};
    double start = 0.0, end = 0.0, coefficient = 0.0;
    if (FAILED((host->*axis.segment)(start, end, coefficient))) return {};
    const double mu = TimberBucklingFactor(coefficient, definition->*axis.coefficient);
    const AxisLeftOut why = BucklingAxisLeftOut(mu, definition->*axis.supportType);
    if (why == AxisLeftOut::No) return {};
    const UINT text = why == AxisLeftOut::FactorZero ? kTextLeftOutFactorZero : kTextLeftOutNoBucklingType;
    return modulecore::SafeFormat(context.LoadResText(text), {axis.name});
}

}  // namespace

std::string StabilityLineOf(const EC5_VerifValues& v, const StabilityForm& form)
{
    const EC5_CalcRecord& r = v.Record();
    const double ratio = form.lateral ? r.RatioLatBuck : r.RatioAxial;
    const std::string stress = form.lateral ? v.Stress(v.Fire() ? r.SigMyGov : r.SigMyd1) : v.Stress(r.SigN0d);
    const std::string factor = v.Factor(form.lateral ? r.KCrit : r.Kc);
    const std::string strength = v.Stress(form.lateral ? r.FmYd : r.Fc0d);
    return modulecore::SafeFormat("%s = %s/(%s*%s) = %s %c %s   %s",
                                  {v.Text(v.Fire() ? form.fireSymbol : form.symbol), stress, factor, strength,
                                   v.Quotient(ratio), v.Comparison(ratio), v.Limit(), form.clause});
}

void LeftOutLineY(const EC5_Context& context, std::string& out) { out = LeftOutAxisLine(context, kLeftOutAxisY); }
void LeftOutLineZ(const EC5_Context& context, std::string& out) { out = LeftOutAxisLine(context, kLeftOutAxisZ); }

// A cantilever (lateral-buckling type 2) shows its line like any other member: only a check that
// was not made leaves it out.
void StabilityLines(const EC5_Context& context, std::string& out)
{
    out.clear();
    const EC5_CalcRecord* record = context.Record();
    if (record == nullptr) return;
    const auto* check = std::find_if(std::begin(kChecks), std::end(kChecks),
                                     [&](const StabilityCheck& c) { return c.forceCase == record->ForceCase; });
    if (check == std::end(kChecks) || HasFlag(record->CheckFlags, check->notChecked)) return;
    out = StabilityLineOf(EC5_VerifValues(context, *record), check->form);
    MarkNotCheckable(context, out);
}

}  // namespace timberfw
