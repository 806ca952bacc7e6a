// The openings check: shear at each opening across the width, with the reduction khol of the
// shear strength.
#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_section_block.h"

namespace timberfw {

namespace {
using timbercommon::kZeroTolerance;
constexpr int kPositionsInMetres = 1;
}  // namespace

// Openings are checked up to the shorter of the two lists.
void EC5_DetailChecks::CheckOpenings()
{
    if (!input_) return;
    const timbercommon::DTR_Openings& in = input_->Openings;
    const std::size_t count = std::min(in.Positions.size(), in.Sizes.size());
    for (std::size_t i = 0; i < count; ++i) openings_.push_back(CheckOpening(in.Positions[i], in.Sizes[i]));
}

EC5_OpeningCheck EC5_DetailChecks::CheckOpening(double position, double diameter) const
{
    EC5_OpeningCheck check;
    timbercommon::DTR_OpeningResult& r = check.Values;
    r.D = diameter;
    const auto fail = [&check](EC5_DetailReason reason) {
        check.NotCheckable = reason;
        return check;
    };
    const timbercommon::DTR_Openings& in = input_->Openings;
    double x = position;
    if (in.PositionMode == kPositionsInMetres) {
        if (!(in.MemberLength > kZeroTolerance)) return fail(EC5_DetailReason::kOutsideMember);
        x /= in.MemberLength;
    }
    if (!(x >= -kZeroTolerance && x <= 1.0 + kZeroTolerance)) return fail(EC5_DetailReason::kOutsideMember);
    x = std::clamp(x, 0.0, 1.0);
    if (diameter < 0.0) return fail(EC5_DetailReason::kBadGeometry);
    EC5_HostData* host = Host();
    if (!host) return fail(EC5_DetailReason::kHostData);
    host->Clear();
    r.B = host->GetTaperedProperty(x, kPropWidth);
    r.H = host->GetTaperedProperty(x, kPropDepth);
    r.V = std::fabs(host->QueryHostService(x));
    if (host->GetError()) return fail(EC5_DetailReason::kHostData);
    if (!modulecore::IsPhysicalMagnitude(r.B) || !modulecore::IsPhysicalMagnitude(r.H))
        return fail(EC5_DetailReason::kBadSection);
    r.Khol = timbercommon::Khol(r.D, r.H, r.B).value_or(0.0);
    const std::optional<double> tau = timbercommon::RemainingDepthShearStress(r.V, r.B, r.H - r.D);
    if (!tau) return fail(EC5_DetailReason::kZeroArea);
    r.Tau = *tau;
    const std::optional<double> ratio = timbercommon::DetailQuotient(r.Tau, r.Khol * Fvd());
    if (!ratio) return fail(EC5_DetailReason::kNoCapacity);
    r.Ratio = *ratio;
    return check;
}

}  // namespace timberfw
