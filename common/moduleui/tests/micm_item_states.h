// Short names of the item states that the picture-control tests write in their tables.
#pragma once

#include <cstdint>

#include "common/moduleui/micm_constants.h"

namespace micmtest {

inline constexpr std::uint32_t E = moduleui::ICM_ITEM_ENABLED;
inline constexpr std::uint32_t S = moduleui::ICM_ITEM_SELECTED;

}  // namespace micmtest
