// The notch check at a support: shear over the reduced depth he, with the reduction kv of the
// shear strength, at the member end of the larger shear force.
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {

namespace {
constexpr double kKnSolidTimber = 5.0;
constexpr double kKnOtherTimber = 6.5;

bool KnownNotchCase(int notchCase) { return notchCase == kNotchRightAngled || notchCase == kNotchInclined; }

// Negative distances, or a notch deeper than the member, describe no notch.
bool BadNotchGeometry(const EC5_NotchResult& r)
{
    return r.X < 0.0 || r.SlopeLength < 0.0 || r.He < 0.0 || r.He > r.H + timbercommon::kZeroTolerance;
}
}  // namespace

double EC5_DetailChecks::NotchKn(LONG materialKind) const
{
    return materialKind == kSolidTimber ? kKnSolidTimber : kKnOtherTimber;
}

void EC5_DetailChecks::CheckCuts()
{
    if (!input_) return;
    const EC5_NotchInput& in = input_->Notch;
    EC5_NotchResult& r = notch_;
    r = EC5_NotchResult{};
    r.X = in.X;
    r.SlopeLength = in.SlopeLength;
    r.He = in.He;
    r.Case = static_cast<SHORT>(in.Case);
    const auto fail = [&r](EC5_DetailReason reason) { r.NotCheckable = reason; };
    if (!KnownNotchCase(in.Case)) return fail(EC5_DetailReason::kUnknownNotchCase);
    EC5_HostData* host = Host();
    if (!host) return fail(EC5_DetailReason::kHostData);
    host->Clear();
    const EC5_NotchSupport support = GoverningNotchSupport(*host);
    const double end = support.End;
    r.V = support.Shear;
    r.B = host->GetTaperedProperty(end, kPropWidth);
    r.H = host->GetTaperedProperty(end, kPropDepth);
    const double kn = NotchKn(host->GetMemberInt(kDatumMaterialKind));
    if (host->GetError()) return fail(EC5_DetailReason::kHostData);
    if (!modulecore::IsPhysicalMagnitude(r.B) || !modulecore::IsPhysicalMagnitude(r.H))
        return fail(EC5_DetailReason::kBadSection);
    if (BadNotchGeometry(r)) return fail(EC5_DetailReason::kBadGeometry);
    const std::optional<double> kv =
        timbercommon::NotchKv(kn, timbercommon::EC5_NotchGeometry{r.H, r.He, r.X, r.SlopeLength, in.Case == kNotchInclined});
    const EC5_NotchShear shear = NotchShearCheck(kv, r.V, r.B, r.He, Fvd());
    r.Kv = shear.Kv;
    r.Tau = shear.Tau;
    r.Ratio = shear.Ratio;
    r.NotCheckable = shear.NotCheckable;
}

}  // namespace timberfw
