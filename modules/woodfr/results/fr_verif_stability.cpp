// woodfr's stability line: lateral buckling (6.33) of a member bent about y, or, under
// compression with bending about y, the interaction of lateral buckling with compression (6.35)
// when its ratio is the larger; column buckling (6.23-4) under compression alone.
#include <cmath>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/ec5_verif_values.h"
#include "hostapi/memb_definition.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

namespace {

using timberfw::EC5_CalcRecord;
using timberfw::EC5_VerifValues;

constexpr timberfw::StabilityForm kFrLateralForm{
    .lateral = true, .symbol = 21147, .fireSymbol = 21445, .clause = "(6.33)"};
constexpr timberfw::StabilityForm kFrColumnForm{
    .lateral = false, .symbol = 21154, .fireSymbol = 21452, .clause = "(6.23-4)"};
// Every beam type whose lateral buckling was checked shows its line, a cantilever's too: its
// ratio enters the governing ratio, so the line that gives it must be there.
bool FrLateralShown(const EC5_CalcRecord& r)
{
    return !timberfw::HasFlag(r.CheckFlags, timberfw::kFlagNoLateralBuckling);
}

// A ratio above the zero tolerance by magnitude; one that is not a finite number counts too, so
// that it shows (and never passes) rather than leaving the line out.
bool FrRatioCounts(double ratio) { return !(std::fabs(ratio) <= timbercommon::kZeroTolerance); }

std::string FrInteractionLine(const EC5_VerifValues& v)
{
    const EC5_CalcRecord& r = v.Record();
    return modulecore::SafeFormat(
        "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = %s/(%s*%s) + (%s/(%s*%s))^2= %s %c %s   %s",
        {v.Stress(r.SigN0d), v.Factor(r.Kcz), v.Stress(r.Fc0d), v.Stress(r.SigMyd1), v.Factor(r.KCrit),
         v.Stress(r.FmYd), v.Quotient(r.RatioLatBuckComp), v.Comparison(r.RatioLatBuckComp), v.Limit(), "(6.35)"});
}

// Compression with bending about y (normal design): the larger of lateral buckling and its
// interaction with compression, none when neither was made.
std::string FrLateralOrInteraction(const EC5_VerifValues& v)
{
    const EC5_CalcRecord& r = v.Record();
    const bool lateral = std::isfinite(r.RatioLatBuckComp) && !(r.RatioLatBuck <= r.RatioLatBuckComp) &&
                         FrRatioCounts(r.RatioLatBuck);
    if (lateral) return timberfw::StabilityLineOf(v, kFrLateralForm);
    return FrRatioCounts(r.RatioLatBuckComp) ? FrInteractionLine(v) : std::string();
}

std::string FrStabilityLine(const EC5_VerifValues& v)
{
    const EC5_CalcRecord& r = v.Record();
    switch (r.ForceCase) {
    case timberfw::kCaseCompression:
        return timberfw::HasFlag(r.CheckFlags, timberfw::kFlagNoBuckling) ? std::string()
                                                                          : timberfw::StabilityLineOf(v, kFrColumnForm);
    case timberfw::kCaseBendingY:
    case timberfw::kCaseBiaxial:
        return FrLateralShown(r) ? timberfw::StabilityLineOf(v, kFrLateralForm) : std::string();
    case timberfw::kCaseAxialBendingY:
    case timberfw::kCaseAxialBiaxial:
        if (!FrLateralShown(r)) return std::string();
        // In fire design the interaction is not shown.
        return v.Fire() ? timberfw::StabilityLineOf(v, kFrLateralForm) : FrLateralOrInteraction(v);
    default:
        return std::string();
    }
}

}  // namespace

void StabilityLines(const timberfw::EC5_Context& context, std::string& out)
{
    out.clear();
    const EC5_CalcRecord* record = context.Record();
    if (record == nullptr || context.Definition() == nullptr) return;
    out = FrStabilityLine(EC5_VerifValues(context, *record));
    timberfw::MarkNotCheckable(context, out);
}

}  // namespace woodfr
