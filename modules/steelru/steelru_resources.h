// The resources compiled into the steelru module: its description string, bitmaps and an unused
// dialog; no icon.
#pragma once

#include <string_view>

namespace steelru {

std::string_view OwnResources();

}  // namespace steelru
