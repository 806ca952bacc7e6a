// steelru's value vocabulary (ids 0..36), the host codes of its section property ids 2..35 and
// its material items 1..4.
#include "modules/steelru/tables/host_tables.h"

namespace steelru {
namespace {

using namespace codefw::value_queries;

constexpr double kHostValueFailure = 0.0;
constexpr LONG kNone = codefw::kSectionCodeNotAvailable;

constexpr LONG kSnipPropertyCodes[] = {
    1,  2,  3,  4,  8,  5,  6,  7,  9,  10, 11, 12, 13, 14, 18, 19, 16,           // ids 2 to 18
    17, 20, 21, 22, 23, 24, 25, 26, 27, kNone, kNone, kNone, kNone, 32, 33,       // ids 19 to 33
    kNone, kNone,                                                                 // ids 34, 35
};

// Items 1 modulus of elasticity, 3 yield strength (taken as the design strength Ry as the host
// gives it), 4 ultimate strength; item 2 is not asked.
constexpr codefw::MaterialQuery kSnipMaterialQueries[] = {{false, 2}, {false, 0}, {false, 4}, {false, 7}};

}  // namespace

constexpr codefw::ValueQuery kValueQueries[kValueIdCount] = {
    // 0 to 4: N, My, Mz, Qy, Qz at the point
    Plain(&F::GetAxialForce), Plain(&F::GetMomentY), Plain(&F::GetMomentZ), Plain(&F::GetShearForceY),
    Plain(&F::GetShearForceZ),
    // 5 to 16: values of the axes
    One(&F::GetAxisStartMoment, 1), One(&F::GetAxisEndMoment, 1), One(&F::GetAxisStartMoment, 2), One(&F::GetAxisEndMoment, 2),
    Two(&F::GetAxisMomentByCode, 1, 0), Two(&F::GetAxisMomentByCode, 2, 0), One(&F::GetOutOfPlaneSmallestMoment, 1),
    One(&F::GetOutOfPlaneLargestMoment, 1), One(&F::GetOutOfPlaneSmallestMoment, 2), One(&F::GetOutOfPlaneLargestMoment, 2), One(&F::GetSingleMoment, 1),
    One(&F::GetSingleMoment, 2),
    // 17 to 20: smallest and largest moment along the buckling segments y and z
    One(&F::GetSegmentSmallestMoment, 1), One(&F::GetSegmentLargestMoment, 1), One(&F::GetSegmentSmallestMoment, 2),
    One(&F::GetSegmentLargestMoment, 2),
    // 21 to 28: coded values of the segments of subjects 1, 2, 5 and 6
    Two(&F::GetSegmentMiddleThirdMoment, 1, 5), Two(&F::GetSegmentMiddleThirdMoment, 1, 4), Two(&F::GetSegmentMiddleThirdMoment, 2, 5),
    Two(&F::GetSegmentMiddleThirdMoment, 2, 4), Two(&F::GetSegmentMiddleThirdMoment, 5, 5), Two(&F::GetSegmentMiddleThirdMoment, 5, 4),
    Two(&F::GetSegmentMiddleThirdMoment, 6, 5), Two(&F::GetSegmentMiddleThirdMoment, 6, 4),
    // 29 to 36: segment lengths and length factors of the four subjects
    Length(1, kHostValueFailure), Length(2, kHostValueFailure), Length(3, kHostValueFailure),
    Length(4, kHostValueFailure), Factor(1, kHostValueFailure), Factor(2, kHostValueFailure),
    Factor(3, kHostValueFailure), Factor(4, kHostValueFailure),
};

constinit const codefw::HostValueTables kHostValues{
    .values = kValueQueries,
    .sectionProperties = {.firstId = 2, .codes = kSnipPropertyCodes, .othersUnchanged = true},
    .materialItems = {.firstItem = 1, .queries = kSnipMaterialQueries},
};

}  // namespace steelru
