/*
 * Does the grid arithmetic of an icon menu: rows, the cell of an item and the size of the control.
 * ValidOrEmpty swaps a layout that fails IsValid for one with no items and no columns, and the
 * other functions accept that one too: no rows, an empty cell, a size made of margins alone.
 */
#include "common/moduleui/micm_layout.h"

namespace moduleui {
namespace {

constexpr int kMaxSize = 0xFFFF;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool MIcmLayout::IsValid() const
{
    return InRange(count, 0, kIcmMaxItems) && InRange(columns, 1, kIcmMaxColumns) &&
           InRange(itemWidth, 0, kMaxSize) && InRange(itemHeight, 0, kMaxSize) && InRange(margin, 0, kMaxSize);
}

// Rounds up so that a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
// The check keeps the division from a zero divisor.
int MIcmLayout::Rows() const { return columns > 0 ? (count + columns - 1) / columns : 0; }

RECT MIcmLayout::ItemCell(int item) const
{
    if (columns <= 0) return RECT{};
    const int row = item / columns;
    const int column = item % columns;
    RECT cell;
    // With itemWidth 32 and margin 6, column 2 runs from 6 + 1 + 2 * 38 = 83 to 115.
    cell.left = margin + 1 + column * (itemWidth + margin);
    cell.top = margin + 1 + row * (itemHeight + margin);
    cell.right = cell.left + itemWidth;
    cell.bottom = cell.top + itemHeight;
    return cell;
}

SIZE MIcmLayout::TotalSize() const
{
    return SIZE{columns * (itemWidth + margin) + margin, Rows() * (itemHeight + margin) + margin};
}

SIZE MIcmLayout::TextControlSize() const
{
    return SIZE{columns * (itemWidth + margin) + 2 * margin, Rows() * (itemHeight + margin) + 2 * margin};
}

MIcmLayout ValidOrEmpty(const MIcmLayout& layout)
{
    if (layout.IsValid()) return layout;
    MIcmLayout empty = layout;
    empty.count = 0;
    empty.columns = 0;
    if (!InRange(empty.itemWidth, 0, kMaxSize)) empty.itemWidth = 0;
    if (!InRange(empty.itemHeight, 0, kMaxSize)) empty.itemHeight = 0;
    if (!InRange(empty.margin, 0, kMaxSize)) empty.margin = 0;
    return empty;
}

}  // namespace moduleui
