// Resource names and types given as a number: MAKEINTRESOURCE(n) or the text "#n".
#pragma once

#include <optional>

#include "platform/resources/resources.h"

namespace platform::resources {

// 1..65535, or nothing for null, zero, other texts and numbers past 65535.
std::optional<int> ResourceNumber(LPCSTR name);

}  // namespace platform::resources
