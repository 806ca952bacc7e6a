// Hexadecimal digits of the registry file.
#pragma once

#include <optional>
#include <string_view>

#include "platform/com/types.h"

namespace platform::registry {

inline constexpr std::string_view kHexDigits = "0123456789abcdef";

// The value of 1 to 8 hex digits (either case); nothing for anything else.
std::optional<DWORD> ParseHex(std::string_view digits);

}  // namespace platform::registry
