// The resources compiled into the steelno module: its description string, bitmaps and an unused
// dialog; no icon.
#pragma once

#include <string_view>

namespace steelno {

std::string_view OwnResources();

}  // namespace steelno
