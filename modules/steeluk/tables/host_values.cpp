// steeluk's value vocabulary (ids 0..60), the host codes of its section property ids 2..27 and
// its material items 1..4.
#include "modules/steeluk/tables/host_tables.h"

#include "common/codefw/int_section_codes.h"

namespace steeluk {
namespace {

constexpr double kHostValueFailure = 0.0;
// A failed read of an effective-length factor (ids 57 to 60) answers 1.0, so that no axis is
// switched off by it; the failure itself makes the point not checkable.
constexpr double kHostFactorFailure = 1.0;

// Items 1 modulus of elasticity, 2 yield strength, 3 the host's code 7, 4 its code 3.
constexpr codefw::MaterialQuery kBsMaterialQueries[] = {{false, 2}, {false, 4}, {false, 7}, {false, 3}};

}  // namespace

using codefw::value_queries::F;
using codefw::value_queries::Factor;
using codefw::value_queries::Length;
using codefw::value_queries::One;
using codefw::value_queries::Plain;

// The moments along the segment of a subject, in the order of ids 5 to 12: start, end,
// mid-length, smallest, largest, quarter, three-quarter, end-moment ratio.
#define STEELUK_SEGMENT_MOMENTS(subject)                                                                      \
    One(&F::GetSegmentStartMoment, subject), One(&F::GetSegmentEndMoment, subject),                          \
        One(&F::GetSegmentMidMoment, subject), One(&F::GetSegmentSmallestMoment, subject),                    \
        One(&F::GetSegmentLargestMoment, subject), One(&F::GetSegmentQuarterMoment, subject),                 \
        One(&F::GetSegmentThreeQuarterMoment, subject), One(&F::GetSegmentEndMomentRatio, subject)
// The same for the flanges (ids 37 to 44): start, mid-length, smallest, largest, end, quarter,
// three-quarter, end-moment ratio.
#define STEELUK_FLANGE_MOMENTS(subject)                                                                       \
    One(&F::GetSegmentStartMoment, subject), One(&F::GetSegmentMidMoment, subject),                           \
        One(&F::GetSegmentSmallestMoment, subject), One(&F::GetSegmentLargestMoment, subject),                \
        One(&F::GetSegmentEndMoment, subject), One(&F::GetSegmentQuarterMoment, subject),                     \
        One(&F::GetSegmentThreeQuarterMoment, subject), One(&F::GetSegmentEndMomentRatio, subject)

constexpr codefw::ValueQuery kValueQueries[kValueIdCount] = {
    // 0 to 4: N, My, Mz, Fvy, Fvz at the point
    Plain(&F::GetAxialForce), Plain(&F::GetMomentY), Plain(&F::GetMomentZ), Plain(&F::GetShearForceY),
    Plain(&F::GetShearForceZ),
    // 5 to 12: My along the segment of buckling about y; 13 to 20 the stretch held against
    // displacement out of the plane of Mz (subject 5); 21 to 28 Mz along the segment of buckling
    // about z; 29 to 36 the stretch held out of the plane of My (subject 6)
    STEELUK_SEGMENT_MOMENTS(1), STEELUK_SEGMENT_MOMENTS(5), STEELUK_SEGMENT_MOMENTS(2), STEELUK_SEGMENT_MOMENTS(6),
    // 37 to 44 and 45 to 52: My along the lateral-buckling segments of the upper and lower flange
    STEELUK_FLANGE_MOMENTS(3), STEELUK_FLANGE_MOMENTS(4),
    // 53 to 56: segment lengths of buckling about y and z (over the system lengths) and of the
    // flanges (over the member); 57 to 60 their effective-length factors, else the definition's
    Length(1, kHostValueFailure), Length(2, kHostValueFailure), Length(3, kHostValueFailure),
    Length(4, kHostValueFailure), Factor(1, kHostFactorFailure), Factor(2, kHostFactorFailure),
    Factor(3, kHostFactorFailure), Factor(4, kHostFactorFailure),
};

#undef STEELUK_SEGMENT_MOMENTS
#undef STEELUK_FLANGE_MOMENTS

constinit const codefw::HostValueTables kHostValues{
    .values = kValueQueries,
    .sectionProperties = {.firstId = codefw::kSharedSectionFirstId, .codes = codefw::kSharedSectionCodes,
                          .othersUnchanged = false},
    .materialItems = {.firstItem = 1, .queries = kBsMaterialQueries},
};

}  // namespace steeluk
