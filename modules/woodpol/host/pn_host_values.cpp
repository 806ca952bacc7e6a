// woodpol's value vocabulary (ids 0..38), the host codes of its section property ids 2..27 and
// its material items 1..14.
#include "modules/woodpol/host/pn_host_tables.h"

#include "common/codefw/int_section_codes.h"

namespace woodpol {
namespace {

// A failed read of a segment (ids 29 to 36) answers 1.0; the failure itself makes the point not
// checkable.
constexpr double kHostSegmentFailure = 1.0;

// Items 1 E0,mean, 2 E0,05, 5 Gmean, 9 fm,k, 10 ft,0,k, 11 fc,0,k, 12 fv,k, 13 ft,90,k,
// 14 fc,90,k; 7 the timber kind and 8 the timber group are integers.
constexpr codefw::MaterialQuery kPnMaterialQueries[] = {
    {false, 2},  {false, 11}, {false, 4}, {false, 7},  {false, 3},  {false, 9},  {true, 1},
    {true, 3},   {false, 15}, {false, 16}, {false, 5}, {false, 19}, {false, 17}, {false, 18},
};

}  // namespace

using codefw::value_queries::F;
using codefw::value_queries::Factor;
using codefw::value_queries::Length;
using codefw::value_queries::One;
using codefw::value_queries::Plain;
using codefw::value_queries::PointItem;
using codefw::value_queries::PointPlace;

// The moments along the segment of direction k (1, 2: buckling about y, z) in the order of ids
// 5 to 10: start, end, mid-length, smallest, largest, end-moment ratio; and of the lateral bracing
// of an edge (3 upper, 4 lower) in the order of ids 17 to 22: start, mid-length, smallest, largest,
// end, end-moment ratio.
#define WOODPOL_AXIS_MOMENTS(k)                                                                     \
    One(&F::GetSegmentStartMoment, k), One(&F::GetSegmentEndMoment, k), One(&F::GetSegmentMidMoment, k), \
        One(&F::GetSegmentSmallestMoment, k), One(&F::GetSegmentLargestMoment, k),                   \
        One(&F::GetSegmentEndMomentRatio, k)
#define WOODPOL_EDGE_MOMENTS(k)                                                                     \
    One(&F::GetSegmentStartMoment, k), One(&F::GetSegmentMidMoment, k),                             \
        One(&F::GetSegmentSmallestMoment, k), One(&F::GetSegmentLargestMoment, k),                   \
        One(&F::GetSegmentEndMoment, k), One(&F::GetSegmentEndMomentRatio, k)

constexpr codefw::ValueQuery kValueQueries[kValueIdCount] = {
    // 0 to 4: N (positive in compression), My, Mz and the shear forces y and z at the point
    Plain(&F::GetAxialForce), Plain(&F::GetMomentY), Plain(&F::GetMomentZ), Plain(&F::GetShearForceY),
    Plain(&F::GetShearForceZ),
    // 5 to 16: the buckling segments y and z; 17 to 28: the upper and lower edge
    WOODPOL_AXIS_MOMENTS(1), WOODPOL_AXIS_MOMENTS(2), WOODPOL_EDGE_MOMENTS(3), WOODPOL_EDGE_MOMENTS(4),
    // 29 to 32: the segment's share of the system lengths y and z (the definition's) and of the
    // member (the edges); 33 to 36: the segment's factor when above 0, else the definition's
    Length(1, kHostSegmentFailure), Length(2, kHostSegmentFailure), Length(3, kHostSegmentFailure),
    Length(4, kHostSegmentFailure), Factor(1, kHostSegmentFailure), Factor(2, kHostSegmentFailure),
    Factor(3, kHostSegmentFailure), Factor(4, kHostSegmentFailure),
    // 37: the point's relative position; 38: the load-duration class of the case (point item 8)
    PointPlace(), PointItem(8),
};

#undef WOODPOL_AXIS_MOMENTS
#undef WOODPOL_EDGE_MOMENTS

constinit const codefw::HostValueTables kHostValues{
    .values = kValueQueries,
    .sectionProperties = {.firstId = codefw::kSharedSectionFirstId, .codes = codefw::kSharedSectionCodes,
                          .othersUnchanged = false},
    .materialItems = {.firstItem = 1, .queries = kPnMaterialQueries},
};

}  // namespace woodpol
