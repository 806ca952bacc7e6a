// The host's codes for what the checks ask by the module's own numbers: section shapes, section
// properties and material values.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace codefw {

// A host shape index outside the host's shapes (1..103): no section a module can check.
inline constexpr SHORT kNoShapeCode = -1;

// The module's shape code of a host shape index; kNoShapeCode for an index outside 1..103.
SHORT ShapeCodeOfHostIndex(LONG index);

// The host property code of a module section property id (2..35), or 0 for any other id.
LONG HostPropertyCode(int id);

// How a material item (1..14) is asked of the host: a real (HostMemberData slot 13) or an
// integer (slot 15) of a host code.
struct MaterialQuery {
    bool integer;
    LONG code;
};
std::optional<MaterialQuery> MaterialQueryOf(int item);

}  // namespace codefw
