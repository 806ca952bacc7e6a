// The openings check: the residual section above and below each opening carries half the shear
// force as a notch of half the member depth, with kv of the material.
#include <algorithm>
#include <cmath>

#include "common/modulecore/physical_range.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_notch_support.h"
#include "common/timberfw/ec5_section_block.h"
#include "modules/woodfr/detail/fr_detail_checks.h"

namespace woodfr {

namespace {

using timbercommon::kZeroTolerance;
using timberfw::EC5_DetailReason;

constexpr int kFrPositionsInMetres = 1;
constexpr int kFrRoundOpening = 0, kFrRectangularOpening = 1;

// The half-depth notch of an opening: a round one has the slope i = 1 and no corner distance, a
// rectangular one no slope and its half length as the corner distance.
timbercommon::EC5_NotchGeometry HalfDepthNotch(const FR_OpeningResult& r, double halfDepth, double residual)
{
    const bool round = r.Shape == kFrRoundOpening;
    return {.H = halfDepth,
            .He = residual,
            .X = round ? 0.0 : r.OpeningSize / 2.0,
            .SlopeLength = round ? r.OpeningSize / 2.0 : 0.0,
            .Inclined = round};
}

}  // namespace

// Openings are checked up to the shorter of the positions and the sizes.
void FR_DetailChecks::CheckOpeningsByKv()
{
    openings_.clear();
    if (!Input()) return;
    const timbercommon::DTR_Openings& in = Input()->Openings;
    const std::size_t count = std::min(in.Positions.size(), in.Sizes.size());
    for (std::size_t i = 0; i < count; ++i) openings_.push_back(CheckOpening(i));
}

FR_OpeningCheck FR_DetailChecks::CheckOpening(std::size_t index) const
{
    const timbercommon::DTR_Openings& in = Input()->Openings;
    FR_OpeningCheck check;
    FR_OpeningResult& r = check.Values;
    const auto fail = [&check](EC5_DetailReason reason) {
        check.NotCheckable = reason;
        return check;
    };
    r.OpeningSize = in.Sizes[index];
    r.OpeningHeight = index < in.Heights.size() ? in.Heights[index] : 0.0;
    if (in.Shape != kFrRoundOpening && in.Shape != kFrRectangularOpening) return fail(EC5_DetailReason::kUnknownCode);
    r.Shape = static_cast<SHORT>(in.Shape);
    double x = in.Positions[index];
    if (in.PositionMode == kFrPositionsInMetres) {
        if (!(in.MemberLength > kZeroTolerance)) return fail(EC5_DetailReason::kOutsideMember);
        x /= in.MemberLength;
    }
    if (!(x >= -kZeroTolerance && x <= 1.0 + kZeroTolerance)) return fail(EC5_DetailReason::kOutsideMember);
    x = std::clamp(x, 0.0, 1.0);
    timberfw::EC5_HostData* host = Host();
    if (!host) return fail(EC5_DetailReason::kHostData);
    host->Clear();
    r.MemberWidth = host->GetTaperedProperty(x, timberfw::kPropWidth);
    r.MemberDepth = host->GetTaperedProperty(x, timberfw::kPropDepth);
    r.HalfVz = std::fabs(host->QueryHostService(x)) / 2.0;
    const LONG material = host->GetMemberInt(timberfw::kDatumMaterialKind);
    if (host->GetError()) return fail(EC5_DetailReason::kHostData);
    if (!modulecore::IsPhysicalMagnitude(r.MemberWidth) || !modulecore::IsPhysicalMagnitude(r.MemberDepth))
        return fail(EC5_DetailReason::kBadSection);
    const double opening = r.Shape == kFrRoundOpening ? r.OpeningSize : r.OpeningHeight;
    const double halfDepth = r.MemberDepth / 2.0;
    const double residual = (r.MemberDepth - opening) / 2.0;
    // An opening as deep as the member or deeper leaves no net section (the run may read a stored,
    // never validated input).
    if (!(opening > 0.0) || !(residual > 0.0)) return fail(EC5_DetailReason::kBadGeometry);
    const std::optional<double> kv = timbercommon::NotchKv(FrKn(material), HalfDepthNotch(r, halfDepth, residual));
    const timberfw::EC5_NotchShear shear = timberfw::NotchShearCheck(kv, r.HalfVz, r.MemberWidth, residual, Fvd());
    r.Kv = shear.Kv;
    r.Tau = shear.Tau;
    r.Ratio = shear.Ratio;
    check.NotCheckable = shear.NotCheckable;
    return check;
}

}  // namespace woodfr
