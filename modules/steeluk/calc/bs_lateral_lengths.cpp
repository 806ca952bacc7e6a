#include "modules/steeluk/calc/bs_lateral_lengths.h"

#include <array>
#include <cstddef>
#include <span>

#include "common/codefw/picture_coefficients.h"

namespace steeluk {
namespace {

std::span<const double> ListOf(SHORT laterBuck)
{
    if (laterBuck == 0) return kBeamFlangeLengthFactors;
    return kCantileverFlangeLengthFactors;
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
