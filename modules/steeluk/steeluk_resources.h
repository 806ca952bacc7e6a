// The resources compiled into the steeluk module: its description string, its icon and the
// bitmaps of its picture kinds.
#pragma once

#include <string_view>

namespace steeluk {

std::string_view OwnResources();

}  // namespace steeluk
