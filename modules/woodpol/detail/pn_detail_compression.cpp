// Compression perpendicular to the grain under a loaded area, with kc,90 of its place and
// length.
#include <cmath>

#include "common/timbercommon/ec5_detail_factors.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {

void PnDetailResults::CheckCompressionPerpendicular()
{
    const DTR_TransComp& in = data_.TransComp;
    PnDetailOutcome& r = outcome_;
    r.TcLengthL1 = in.LengthL1;
    r.TcLengthL = in.LengthL;
    r.TcLoad = std::fabs(in.Load);
    r.TcDista = in.Dista;
    r.TcAngle = in.Angle;
    results_.Clear();
    r.TcWidth = SectionValue(kSectionWidth, kPnDetailEndFlag);
    r.Kc90 = timbercommon::Kc90(r.TcDista, r.TcLengthL, r.TcLengthL1);
    if (HostFailed()) {
        r.SigC90d = r.TcRatio = kPnNoNumber;
        return;
    }
    r.SigC90d = PnNumberOr(timbercommon::DetailQuotient(r.TcLoad, r.TcWidth * r.TcLengthL));
    r.TcRatio = PnNumberOr(timbercommon::DetailQuotient(r.SigC90d, r.Kc90 * Record().Fc90D));
}

}  // namespace woodpol
