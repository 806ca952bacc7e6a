// The grid of an icon-menu control: the cell of each item and the size of the control.
#pragma once

#include "platform/ui/geometry.h"

namespace moduleui {

// More items than this make no layout (the choice matrix holds count × count characters).
inline constexpr int kIcmMaxItems = 1000;
inline constexpr int kIcmMaxColumns = 1000;

struct MIcmLayout {
    int count = 0;    // items, row by row
    int columns = 0;  // items per row
    int itemWidth = 0, itemHeight = 0;
    int margin = 0;   // space between and around the items

    // 0..kIcmMaxItems items in 1..kIcmMaxColumns columns, sizes and margin 0..65535.
    bool IsValid() const;
    int Rows() const;
    // Where item lies: in its row and column, one pixel past the margin.
    RECT ItemCell(int item) const;
    // A control attached to a dialog item: one margin after the last column and row.
    SIZE TotalSize() const;
    // A control created from the "iconmenu" class: two margins after them.
    SIZE TextControlSize() const;
};

// The layout itself when valid, else the same sizes with no items and no columns.
MIcmLayout ValidOrEmpty(const MIcmLayout& layout);

}  // namespace moduleui
