#include "modules/steeluk/calc/bs_lateral_lengths.h"

#include <array>
#include <cstddef>
#include <span>

#include "common/codefw/picture_coefficients.h"

namespace steeluk {
namespace {

using codefw::kCoefficientInternalPoints;
using codefw::kCoefficientUserFactor;

// Beams, from the code's effective lengths of beams without intermediate restraint: the types 0
// and 1 (normal loads) and 7 and 8 (destabilising loads) are the supports with only partial
// torsional restraint and take 2h + k L; type 4 holds the flange and has no length; 5 the user's
// factor, 6 the host's restraint segments; the others the restraint against rotation on plan.
constexpr std::array<double, 16> kBeamFactors{1.0, 1.2, 0.7, 0.85, 1.0, kCoefficientUserFactor,
                                              kCoefficientInternalPoints, 1.2, 1.4, 0.75, 0.8, 0.85, 0.9,
                                              0.95, 1.0, 1.2};
// Cantilevers, from the code's effective lengths of cantilevers by the restraint at the support
// (normal loads 0..3, destabilising loads 7..10, a tip held laterally and torsionally 11).
constexpr std::array<double, 12> kCantileverFactors{3.0, 2.0, 1.0, 0.8, 1.0, kCoefficientUserFactor,
                                                    kCoefficientInternalPoints, 7.5, 5.0, 2.5, 1.4, 0.5};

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
