// The line of a tapered beam (the governing edge) or of the apex zone of a curved or pitched
// cambered beam (bending and tension perpendicular to the grain). Numbers are shown as stored;
// only the comparisons take magnitudes. Not made in fire design.
#include <cmath>
#include <optional>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_verif_values.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

using timbercommon::kZeroTolerance;

constexpr LONG kVerifyOn = 1;
constexpr LONG kTaperedBeam = 0;

// The straight edge when its ratio is the larger, else the tapered edge.
std::string TaperedLine(const EC5_VerifValues& v)
{
    const EC5_CalcRecord& r = v.Record();
    const bool straight = r.RatioTaper0 > r.RatioTaperAlpha;
    return modulecore::SafeFormat(straight ? "Sig_m,0,d/f m,alf,d = %s/%s  = %s %c %s     %s"
                                           : "Sig_m,alf,d/f m,alf,d = %s/%s  = %s %c %s     %s",
                                  {v.SignedStress(straight ? r.SigM0d : r.SigMAlphad), v.SignedStress(r.FmAlphad),
                                   v.Quotient(r.RatioTaper), v.Comparison(r.RatioTaper), v.Limit(), "[5.2.3]"});
}

std::string ApexZoneLine(const EC5_VerifValues& v, const char* clause)
{
    const EC5_CalcRecord& r = v.Record();
    return modulecore::SafeFormat(
        "Sig_m,d/(kr*f m,y,d) = %s/(%s*%s)  = %s %c %s    "
        "Sig_t,90,d/(kdis*kvol*f t,90,d) = %s/(%s*%s*%s)  = %s %c %s   %s",
        {v.SignedStress(r.SigMApexd), v.SignedFactor(r.Kr), v.SignedStress(r.FmYd), v.Quotient(r.RatioApexBend),
         v.Comparison(r.RatioApexBend), v.Limit(), v.SignedStress(r.SigT90d), v.SignedFactor(r.Kdis),
         v.SignedFactor(r.Kvol), v.SignedStress(r.Ft90d), v.Quotient(r.RatioApexT90), v.Comparison(r.RatioApexT90),
         v.Limit(), clause});
}

// Not in fire design; the option on and a moment about y at the point.
bool TaperedCurvedApplies(const EC5_Context& context)
{
    const EC5_CalcRecord* record = context.Record();
    const MEMB_Definition* definition = context.Definition();
    EC5_HostData* host = context.HostData();
    if (record == nullptr || definition == nullptr || host == nullptr || record->IsFire != 0) return false;
    if (CurveInt(*definition, kCurveDoVerify) != kVerifyOn) return false;
    const std::optional<double> my = ReadPointForce(*host, &EC5_HostData::GetForceMY);
    return my && std::fabs(*my) > kZeroTolerance;
}

}  // namespace

void TaperedCurvedLines(const EC5_Context& context, const TaperedCurvedForms& forms, std::string& out)
{
    out.clear();
    if (!TaperedCurvedApplies(context) || forms.taperedLine == nullptr) return;
    const EC5_VerifValues values(context, *context.Record());
    const bool tapered = CurveInt(*context.Definition(), kCurveType) == kTaperedBeam;
    out = tapered ? forms.taperedLine(values) : ApexZoneLine(values, forms.apexClause);
    MarkNotCheckable(context, out);
}

void TaperedCurvedLines(const EC5_Context& context, std::string& out)
{
    TaperedCurvedLines(context, {.taperedLine = &TaperedLine, .apexClause = "[5.2.4]"}, out);
}

}  // namespace timberfw
