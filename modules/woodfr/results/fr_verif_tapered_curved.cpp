// woodfr's line of a single-tapered beam: the tapered edge against km,alf fm,y,d (6.38); the apex
// zone of double-tapered, curved and pitched cambered beams is the framework's line with (6.41,
// 6.50). Numbers as stored, comparisons by magnitude; no line in fire design.
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_verif_values.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

namespace {

std::string FrTaperedEdgeLine(const timberfw::EC5_VerifValues& v)
{
    const timberfw::EC5_CalcRecord& r = v.Record();
    return modulecore::SafeFormat("Sig_m,alf,d/(km.alf*f m,y,d) = %s/(%s*%s)  = %s %c %s     %s",
                                  {v.SignedStress(r.SigMAlphad), v.SignedFactor(r.KmAlf), v.SignedStress(r.FmYd),
                                   v.Quotient(r.RatioTaper), v.Comparison(r.RatioTaper), v.Limit(), "(6.38)"});
}

}  // namespace

void TaperedCurvedLines(const timberfw::EC5_Context& context, std::string& out)
{
    timberfw::TaperedCurvedLines(context, {.taperedLine = &FrTaperedEdgeLine, .apexClause = kFrApexClause}, out);
}

}  // namespace woodfr
