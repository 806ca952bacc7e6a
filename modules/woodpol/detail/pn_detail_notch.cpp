// A notch at a support: the shear stress over the depth left at the end of the larger shear
// force, against the shear strength reduced by kv.
#include <cmath>

#include "common/timbercommon/ec5_detail_factors.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {

constexpr double kPnKnSolid = 5.0;
constexpr double kPnKnEngineered = 6.5;
constexpr int kPnNotchOppositeSupport = 1;

}  // namespace

void PnDetailResults::CheckNotches()
{
    const DTR_Cuts& in = data_.Cuts;
    PnDetailOutcome& r = outcome_;
    r.CutLa = in.La;
    r.CutLb = in.Lb;
    r.CutHe = in.He;
    r.CutCase = static_cast<SHORT>(static_cast<std::uint16_t>(in.Case & 0xFFFF));
    results_.Clear();
    const double v0 = ShearAt(0.0);
    const timbercommon::NotchSupportEnd end = timbercommon::GoverningSupportEnd(v0, ShearAt(1.0));
    r.CutShear = end.Shear;
    r.CutWidth = TaperedSectionValue(end.End, kSectionWidth);
    r.CutDepth = TaperedSectionValue(end.End, kSectionDepth);
    const double material = results_.GetMaterialValue(kPnDetailMaterialType);
    if (HostFailed()) {
        r.Kv = r.CutTau = r.CutRatio = kPnNoNumber;
        return;
    }
    const double kn = std::trunc(material) != 0.0 ? kPnKnEngineered : kPnKnSolid;
    const timbercommon::EC5_NotchGeometry notch{r.CutDepth, r.CutHe, r.CutLa, r.CutLb, IsSlopedNotch(in)};
    r.Kv = in.CutType == kPnNotchOppositeSupport ? 1.0 : PnNumberOr(timbercommon::NotchKv(kn, notch));
    r.CutTau = PnNumberOr(timbercommon::RemainingDepthShearStress(r.CutShear, r.CutWidth, r.CutHe));
    r.CutRatio = PnNumberOr(timbercommon::DetailQuotient(r.CutTau, r.Kv * Record().FvD));
}

}  // namespace woodpol
