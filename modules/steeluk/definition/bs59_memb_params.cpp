#include "modules/steeluk/definition/bs59_memb_params.h"

#include <array>

namespace steeluk {
namespace {

// Factors of the buckling pictures 0..11.
constexpr std::array<double, 12> kBucklingPictureFactors{1.0, 0.85, 1.2, 0.7, -1.0, -1.0, -1.0, 0.9, 0.8, 1.0, -1.0, 1.0};

}  // namespace

double BucklingTypeFactor(SHORT type)
{
    if (type < 0 || type >= static_cast<SHORT>(kBucklingPictureFactors.size())) return 1.0;
    return kBucklingPictureFactors[static_cast<std::size_t>(type)];
}

}  // namespace steeluk
