// One picture of an icon-menu control.
#pragma once

#include <cstdint>
#include <string>

#include "common/moduleui/micm_constants.h"
#include "common/moduleui/micm_layout.h"
#include "common/moduleui/micm_owned_bitmap.h"

namespace moduleui {

struct MIcmItem {
    RECT rect;  // client rectangle of the picture
    std::uint32_t state = ICM_ITEM_ENABLED;
    MIcmOwnedBitmap normal;
    MIcmOwnedBitmap selected;
    std::string statusText;  // empty: none
    std::string toolTip;

    bool IsHidden() const { return state == ICM_ITEM_HIDDEN; }
    bool IsEnabled() const { return (state & ICM_ITEM_ENABLED) != 0; }
    bool IsSelected() const { return (state & ICM_ITEM_SELECTED) != 0; }
};

}  // namespace moduleui
