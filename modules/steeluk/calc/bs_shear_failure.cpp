// A point whose shear exceeds its capacity fails the section (BS 5950-1 4.2.3, Fv <= Pv), whatever
// the checks that divide by a moment capacity: beyond Pv the high-shear reduction has rho at its
// cap of 1, and py (S - rho Sv) may leave no moment capacity to divide by (a tee's Sv = t D^2 / 4
// may exceed its S). Those checks are not checkable, and the point fails at Fv/Pv.
#include <algorithm>
#include <cmath>

#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

// The section-strength ratios of the moments and axial force.
constexpr double CODE_Result::*kStrengthRatios[] = {
    &CODE_Result::UfsNt, &CODE_Result::UfsNc,  &CODE_Result::UfsMy,  &CODE_Result::UfsMz,
    &CODE_Result::UfsMyMz, &CODE_Result::UfsNMy, &CODE_Result::UfsNMz, &CODE_Result::UfsNMyMz,
};

// The member-buckling and lateral-torsional ratios: a refusal leaves some of them formed in part.
constexpr double CODE_Result::*kBucklingRatios[] = {
    &CODE_Result::UfbMy,      &CODE_Result::UfbN,       &CODE_Result::UfbNMyMz,  &CODE_Result::UfbNMyMzLT,
    &CODE_Result::UfbNyMyA,   &CODE_Result::UfbNzMyA,   &CODE_Result::UfbNzMzA,  &CODE_Result::UfbNyMzA,
    &CODE_Result::UfbNyMyMzA, &CODE_Result::UfbNzMyMzA, &CODE_Result::UfbNMyMzA, &CODE_Result::UfbNyMyB,
    &CODE_Result::UfbNzMyB,   &CODE_Result::UfbNzMzB,   &CODE_Result::UfbNyMzB,  &CODE_Result::UfbNyMyMzB,
    &CODE_Result::UfbNzMyMzB, &CODE_Result::UfbNMyMzB,
};

bool RefusedByAMomentCheck(LONG reason)
{
    return reason == kReasonSectionStrengthNotEvaluable || reason == kReasonBucklingNotEvaluable;
}

template <std::size_t Count>
void Clear(CODE_Result& r, double CODE_Result::* const (&fields)[Count])
{
    for (double CODE_Result::*field : fields) r.*field = 0.0;
}

}  // namespace

bool FailsInShear(const BsPoint& p)
{
    const CODE_Result& r = p.r;
    const double shear = std::max(r.UfsVy, r.UfsVz);
    return RefusedByAMomentCheck(p.reason) && std::isfinite(shear) && shear > r.RatioLimit;
}

// Refused by the section strength, no strength ratio was formed and the buckling ratios ran on
// the capacities its corner rule would have left; refused by buckling, the strength ratios stand
// and make the point's ratio with the shear.
int ShearFailure(BsPoint& p)
{
    CODE_Result& r = p.r;
    if (p.reason == kReasonSectionStrengthNotEvaluable) {
        Clear(r, kStrengthRatios);
        r.GoverningUFS = 0;
        r.Ratio = std::max(r.UfsVy, r.UfsVz);
    }
    Clear(r, kBucklingRatios);
    r.GoverningUFB = 0;
    r.GoverningLTB = 0;
    r.Flags |= kFlagMomentChecksNotEvaluable;
    r.SetNotCheckableReason(p.reason);
    return kStatusFailed;
}

}  // namespace steeluk
