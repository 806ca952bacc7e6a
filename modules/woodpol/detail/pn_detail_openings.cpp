// Openings through the beam: the shear stress over the depth left beside each opening against
// the shear strength reduced by khol.
#include <algorithm>

#include "common/timbercommon/ec5_detail_factors.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {

// The openings are checked up to the shorter of the two lists.
void PnDetailResults::CheckOpenings()
{
    const timbercommon::DTR_Openings& in = data_.Openings;
    const std::size_t count = std::min(in.Positions.size(), in.Sizes.size());
    for (std::size_t i = 0; i < count; ++i) openings_.push_back(CheckOpening(in.Positions[i], in.Sizes[i]));
}

timbercommon::DTR_OpeningResult PnDetailResults::CheckOpening(double position, double diameter)
{
    timbercommon::DTR_OpeningResult r;
    const timbercommon::DTR_Openings& in = data_.Openings;
    r.D = diameter;
    double x = position;
    if (in.PositionsInMetres()) {
        const std::optional<double> relative = timbercommon::DetailQuotient(position, in.MemberLength);
        if (!relative) {
            r.Khol = r.Tau = r.Ratio = kPnNoNumber;
            return r;
        }
        x = *relative;
    }
    results_.Clear();
    r.B = TaperedSectionValue(x, kSectionWidth);
    r.H = TaperedSectionValue(x, kSectionDepth);
    r.V = ShearAt(x);
    if (HostFailed()) {
        r.Khol = r.Tau = r.Ratio = kPnNoNumber;
        return r;
    }
    r.Khol = PnNumberOr(timbercommon::Khol(r.D, r.H, r.B));
    // An opening as deep as the section leaves no depth: no stress, never a ratio over nothing.
    r.Tau = PnNumberOr(timbercommon::RemainingDepthShearStress(r.V, r.B, r.H - r.D));
    r.Ratio = PnNumberOr(timbercommon::DetailQuotient(r.Tau, r.Khol * Record().FvD));
    return r;
}

}  // namespace woodpol
