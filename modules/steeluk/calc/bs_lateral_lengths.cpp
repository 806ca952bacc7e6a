#include "modules/steeluk/calc/bs_lateral_lengths.h"

#include <array>
#include <cstddef>
#include <span>

#include "common/codefw/picture_coefficients.h"

namespace steeluk {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientUserFactor;

// The module's lateral-buckling picture lists. Beams (the code's Table 13): the supports with only
// partial torsional restraint, normal loads 0 and 1, destabilising loads 7 and 8 (with 2h); the
// restraint against rotation on plan, normal loads 2-6, destabilising 9-13; 14 the host's
// restraint segments, 15 the user's factor.
constexpr std::array<double, 16> kBeamFactors{1.2, 1.0, 1.0,  0.85, 0.8, 0.75, 0.7, 1.4,
                                              1.2, 1.2, 1.0,  0.95, 0.9, 0.85, kCoefficientInternalPoints,
                                              kCoefficientUserFactor};
// Cantilevers (the code's Table 14), by the restraint at the support and at the tip, normal and
// destabilising loads; 32 the host's restraint segments, 33 the user's factor.
constexpr std::array<double, 34> kCantileverFactors{
    3.0, 2.7, 2.4, 2.1, 2.0, 1.8, 1.6, 1.4, 1.0, 0.9, 0.8, 0.7, 0.8, 0.7, 0.6, 0.5, 7.5,
    7.5, 4.5, 3.6, 5.0, 5.0, 3.0, 2.4, 2.5, 2.5, 1.5, 1.2, 1.4, 1.4, 0.6, 0.5, kCoefficientInternalPoints,
    kCoefficientUserFactor};

std::span<const double> ListOf(SHORT laterBuck)
{
    if (laterBuck == 0) return kBeamFactors;
    return kCantileverFactors;
}

}  // namespace

double LateralLengthFactor(SHORT laterBuck, SHORT type)
{
    const std::span<const double> list = ListOf(laterBuck);
    if (type < 0 || static_cast<std::size_t>(type) >= list.size()) return 1.0;
    return list[static_cast<std::size_t>(type)];
}

bool AddsTwiceDepth(SHORT laterBuck, SHORT type)
{
    return laterBuck == 0 && (type == 0 || type == 1 || type == 7 || type == 8);
}

}  // namespace steeluk
