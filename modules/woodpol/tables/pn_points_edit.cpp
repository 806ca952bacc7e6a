/*
 * Supplies the internal-points editor with its two picture kinds, and exposes the layouts' bitmap
 * ids and interval coefficients as spans over static arrays.
 */
#include "modules/woodpol/tables/pn_points_edit.h"

#include <iterator>

#include "modules/woodpol/tables/pn_picture_kinds.h"

namespace woodpol {
namespace {

// Layout 3 reads entries 6 and 7, the interval 0.85 to 1.5.
constexpr double kPnPointIntervalFactors[] = {1.0, 1.0, 0.85, 0.85, 0.85, 1.0, 0.85, 1.5, 0.85, 2.0};
// Ten bitmap ids plus the end marker must match ten factors.
static_assert(std::size(kPnPointIntervalFactors) == std::size(kPnPointLayoutIds) - 1);

}  // namespace

constinit const codefw::PointsEditProfile kPnPointsEditKinds{.axisKind = kPnPicturePointsAxis,
                                                             .flangeKind = kPnPicturePointsFlange};

std::span<const SHORT> PointLayoutIds() { return kPnPointLayoutIds; }
std::span<const double> PointIntervalFactors() { return kPnPointIntervalFactors; }

}  // namespace woodpol
