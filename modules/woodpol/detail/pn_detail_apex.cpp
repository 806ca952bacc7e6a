// The apex zone of a double tapered, curved or pitched cambered beam: the bending stress at the
// apex against kr fm,y,d, and the tension across the grain against kdis kvol ft,90,d, where
// kvol = (V0/V)^0.2 of the stressed volume V over the reference V0: a larger volume, a lower strength.
#include <cmath>
#include <numbers>

#include "common/timbercommon/ec5_apex_factors.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {
constexpr double kPnApexVolumeExponent = -0.2;  // (V/V0)^-0.2 = (V0/V)^0.2
}  // namespace

void PnDetailResults::CheckCurvedMember()
{
    const DTR_Curves& in = data_.Curves;
    PnDetailOutcome& r = outcome_;
    r.CurType = in.Type;
    r.CurMapd = in.Mapd;
    r.CurHap = in.Hap;
    r.CurRin = in.Rin;
    r.CurT = in.T;
    r.CurVolumeRatio = in.VolumeRatio;
    r.CurAlfa = timbercommon::ApexAngleDegrees(in.Alfa);
    const double slope = std::tan(r.CurAlfa * std::numbers::pi / 180.0);
    const double rho = timbercommon::ApexDepthRatio(r.CurType, r.CurRin, r.CurHap);
    r.Kr = timbercommon::ApexCurvatureFactor(r.CurType, r.CurRin, r.CurT);
    r.Kl = timbercommon::ApexBendingFactor(slope, rho);
    r.Kdis = timbercommon::ApexDistributionFactor(r.CurType);
    r.Kp = timbercommon::ApexTensionFactor(slope, rho);

    results_.Clear();
    const double b = SectionValue(kSectionWidth, kPnDetailStartFlag);
    const double sigma0 =
        HostFailed() ? kPnNoNumber
                     : std::fabs(PnNumberOr(timbercommon::DetailQuotient(6.0 * std::fabs(r.CurMapd), b * r.CurHap * r.CurHap)));
    r.SigMd = r.Kl * sigma0;
    r.CurRatio1 = PnNumberOr(timbercommon::DetailQuotient(r.SigMd, r.Kr * Record().FmYD));
    r.SigT90d = r.Kp * sigma0;
    const double volume = std::pow(r.CurVolumeRatio, kPnApexVolumeExponent);
    r.CurRatio2 = PnNumberOr(timbercommon::DetailQuotient(r.SigT90d, volume * r.Kdis * Record().Ft90D));
}

}  // namespace woodpol
