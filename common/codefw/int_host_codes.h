// The host's shape indexes as the module's section shape codes.
#pragma once

#include "platform/com/types.h"

namespace codefw {

// A host shape index outside the host's shapes (1..103): no section a module can check.
inline constexpr SHORT kNoShapeCode = -1;

// The module's shape code of a host shape index; kNoShapeCode for an index outside 1..103.
SHORT ShapeCodeOfHostIndex(LONG index);

}  // namespace codefw
