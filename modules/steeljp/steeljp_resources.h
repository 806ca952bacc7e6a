// The resources compiled into the steeljp module: its description string, bitmaps and icon.
#pragma once

#include <string_view>

namespace steeljp {

std::string_view OwnResources();

}  // namespace steeljp
