// The layout of a text-defined icon menu, read from its window text:
//   item count, columns, item width, item height (one decimal number a line),
//   one state character per item (bit 0x01 enabled, 0x02 selected),
//   with ICM_STYLE_MATRIX the choice matrix, count × count characters up to a '|'.
// Lines are at most 39 characters; longer ones are cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/moduleui/micm_items.h"
#include "common/moduleui/micm_layout.h"
#include "platform/com/types.h"

namespace moduleui {

// The text carries no margin; these controls get the margin of the module's picture menus.
inline constexpr int kIcmTextControlMargin = 6;

struct MIcmTextLayout {
    MIcmLayout layout;                  // no items when the text gives no valid layout
    std::vector<std::uint32_t> states;  // one per item
    std::string matrix;                 // as read; the items pad a short one
};

MIcmTextLayout ParseIcmLayoutText(std::string_view text, WORD style);

// Lays the items out from a parsed text (they start without bitmaps and status texts).
void ApplyIcmTextLayout(MIcmItems& items, const MIcmTextLayout& parsed, WORD style);

}  // namespace moduleui
