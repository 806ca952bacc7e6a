// steeljp's value vocabulary: value ids 0..63, each one query of the host's forces data. A
// failed call counts as 0, a length or length factor (ids from 56) as 1.0.
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

using namespace codefw::value_queries;

constexpr double kLengthFailure = 1.0;

}  // namespace

constexpr codefw::ValueQuery kValueQueries[kValueIdCount] = {
    // 0 to 5: the forces at the point
    Plain(&F::GetAxialForce), Plain(&F::GetTorsionMoment), Plain(&F::GetMomentY), Plain(&F::GetMomentZ),
    Plain(&F::GetShearForceY), Plain(&F::GetShearForceZ),
    // 6 to 17: values of the axes
    One(&F::GetAxisStartMoment, 1), One(&F::GetAxisEndMoment, 1), One(&F::GetAxisStartMoment, 2), One(&F::GetAxisEndMoment, 2),
    Two(&F::GetAxisMomentByCode, 1, 0), Two(&F::GetAxisMomentByCode, 2, 0),
    One(&F::GetOutOfPlaneSmallestMoment, 1), One(&F::GetOutOfPlaneLargestMoment, 1), One(&F::GetOutOfPlaneSmallestMoment, 2), One(&F::GetOutOfPlaneLargestMoment, 2),
    One(&F::GetSingleMoment, 1), One(&F::GetSingleMoment, 2),
    // 18 to 26: the segment of buckling about y: two coded values, start and end moment, a coded
    // value, mid-length, smallest and largest moment, end-moment ratio
    Two(&F::GetSegmentMiddleThirdMoment, 1, 10), Two(&F::GetSegmentMiddleThirdMoment, 1, 11),
    One(&F::GetSegmentStartMoment, 1), One(&F::GetSegmentEndMoment, 1), Two(&F::GetSegmentMiddleThirdMoment, 1, 12),
    One(&F::GetSegmentMidMoment, 1), One(&F::GetSegmentSmallestMoment, 1),
    One(&F::GetSegmentLargestMoment, 1), One(&F::GetSegmentEndMomentRatio, 1),
    // 27 to 35: the same about z
    Two(&F::GetSegmentMiddleThirdMoment, 2, 10), Two(&F::GetSegmentMiddleThirdMoment, 2, 11),
    One(&F::GetSegmentStartMoment, 2), One(&F::GetSegmentEndMoment, 2), Two(&F::GetSegmentMiddleThirdMoment, 2, 12),
    One(&F::GetSegmentMidMoment, 2), One(&F::GetSegmentSmallestMoment, 2),
    One(&F::GetSegmentLargestMoment, 2), One(&F::GetSegmentEndMomentRatio, 2),
    // 36 to 39
    Two(&F::GetSegmentMiddleThirdMoment, 1, 5), Two(&F::GetSegmentMiddleThirdMoment, 1, 4),
    Two(&F::GetSegmentMiddleThirdMoment, 2, 5), Two(&F::GetSegmentMiddleThirdMoment, 2, 4),
    // 40 to 45: the segment of the upper flange: start, mid-length, smallest, largest and end
    // moment, end-moment ratio
    One(&F::GetSegmentStartMoment, 3), One(&F::GetSegmentMidMoment, 3), One(&F::GetSegmentSmallestMoment, 3),
    One(&F::GetSegmentLargestMoment, 3), One(&F::GetSegmentEndMoment, 3), One(&F::GetSegmentEndMomentRatio, 3),
    // 46 to 51: the same of the lower flange
    One(&F::GetSegmentStartMoment, 4), One(&F::GetSegmentMidMoment, 4), One(&F::GetSegmentSmallestMoment, 4),
    One(&F::GetSegmentLargestMoment, 4), One(&F::GetSegmentEndMoment, 4), One(&F::GetSegmentEndMomentRatio, 4),
    // 52 to 55
    Two(&F::GetSegmentMiddleThirdMoment, 3, 5), Two(&F::GetSegmentMiddleThirdMoment, 3, 4),
    Two(&F::GetSegmentMiddleThirdMoment, 4, 5), Two(&F::GetSegmentMiddleThirdMoment, 4, 4),
    // 56 to 63: segment lengths and length factors of the four subjects
    Length(1, kLengthFailure), Length(2, kLengthFailure), Length(3, kLengthFailure), Length(4, kLengthFailure),
    Factor(1, kLengthFailure), Factor(2, kLengthFailure), Factor(3, kLengthFailure), Factor(4, kLengthFailure),
};

}  // namespace steeljp
