// Window and control style flags by name, with their Windows values.
#pragma once

#include <optional>
#include <string_view>

#include "platform/com/types.h"

namespace platform::resources {

// WS_, WS_EX_, DS_, BS_, ES_, SS_, CBS_, LBS_ and SBS_ flags; nothing for an unknown name.
std::optional<DWORD> StyleFlag(std::string_view name);

}  // namespace platform::resources
