// The resources compiled into the woodpol module: its description string, its icon and the
// bitmaps of its picture kinds.
#pragma once

#include <string_view>

namespace woodpol {

std::string_view OwnResources();

}  // namespace woodpol
