// steelno's value vocabulary (ids 0..36), the host codes of its section property ids 2..27 and
// its material items 1..4.
#include "modules/steelno/tables/host_tables.h"

#include "common/codefw/int_section_codes.h"

namespace steelno {
namespace {

constexpr double kHostValueFailure = 0.0;
// A failed read of a length factor (ids 33 to 36) answers 1.0, so that no axis is switched off
// by it; the failure itself makes the point not checkable.
constexpr double kHostFactorFailure = 1.0;

// Items 1 modulus of elasticity, 2 yield strength, 3 ultimate strength, 4 the host's code 3.
constexpr codefw::MaterialQuery kNsMaterialQueries[] = {{false, 2}, {false, 4}, {false, 7}, {false, 3}};

}  // namespace

using codefw::value_queries::F;
using codefw::value_queries::Factor;
using codefw::value_queries::Length;
using codefw::value_queries::One;
using codefw::value_queries::Plain;

constexpr codefw::ValueQuery kValueQueries[kValueIdCount] = {
    // 0 to 4: N, My, Mz, Vy, Vz at the point
    Plain(&F::GetAxialForce), Plain(&F::GetMomentY), Plain(&F::GetMomentZ), Plain(&F::GetShearForceY),
    Plain(&F::GetShearForceZ),
    // 5 to 16: moments along the buckling segments y (5..10) and z (11..16): end moment 1 (start),
    // end moment 2 (end), the moment between them (mid-length), smallest, largest, end-moment ratio
    One(&F::GetSegmentStartMoment, 1), One(&F::GetSegmentEndMoment, 1), One(&F::GetSegmentMidMoment, 1),
    One(&F::GetSegmentSmallestMoment, 1), One(&F::GetSegmentLargestMoment, 1), One(&F::GetSegmentEndMomentRatio, 1),
    One(&F::GetSegmentStartMoment, 2), One(&F::GetSegmentEndMoment, 2), One(&F::GetSegmentMidMoment, 2),
    One(&F::GetSegmentSmallestMoment, 2), One(&F::GetSegmentLargestMoment, 2), One(&F::GetSegmentEndMomentRatio, 2),
    // 17 to 28: moments along the flange segments, upper (17..22) and lower (23..28): start,
    // mid-length, smallest, largest, end, end-moment ratio
    One(&F::GetSegmentStartMoment, 3), One(&F::GetSegmentMidMoment, 3), One(&F::GetSegmentSmallestMoment, 3),
    One(&F::GetSegmentLargestMoment, 3), One(&F::GetSegmentEndMoment, 3), One(&F::GetSegmentEndMomentRatio, 3),
    One(&F::GetSegmentStartMoment, 4), One(&F::GetSegmentMidMoment, 4), One(&F::GetSegmentSmallestMoment, 4),
    One(&F::GetSegmentLargestMoment, 4), One(&F::GetSegmentEndMoment, 4), One(&F::GetSegmentEndMomentRatio, 4),
    // 29 to 36: segment lengths and length factors of the four subjects
    Length(1, kHostValueFailure), Length(2, kHostValueFailure), Length(3, kHostValueFailure),
    Length(4, kHostValueFailure), Factor(1, kHostFactorFailure), Factor(2, kHostFactorFailure),
    Factor(3, kHostFactorFailure), Factor(4, kHostFactorFailure),
};

constinit const codefw::HostValueTables kHostValues{
    .values = kValueQueries,
    .sectionProperties = {.firstId = codefw::kSharedSectionFirstId, .codes = codefw::kSharedSectionCodes,
                          .othersUnchanged = false},
    .materialItems = {.firstItem = 1, .queries = kNsMaterialQueries},
};

}  // namespace steelno
