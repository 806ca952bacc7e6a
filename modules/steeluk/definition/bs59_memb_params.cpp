/*
 * Bounds-checked lookup of a buckling type's effective-length factor.
 */
#include "modules/steeluk/definition/bs59_memb_params.h"

#include <cstddef>

namespace steeluk {

double BucklingTypeFactor(SHORT type)
{
    // Tested before the cast: -1 as size_t would index far past the table.
    if (type < 0 || type >= static_cast<SHORT>(kBucklingPictureFactors.size())) return 1.0;
    return kBucklingPictureFactors[static_cast<std::size_t>(type)];
}

}  // namespace steeluk
