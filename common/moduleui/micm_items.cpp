/*
 * Holds each item's state, rectangle, bitmaps and texts, with the grid layout, the choice matrix
 * and the focus item beside them. Rebuild comes first, as it sizes everything and drops what was
 * there; states, bitmaps and texts are then set on the result. A hidden item is marked by its
 * whole state value, so the state operations pass it over rather than set a flag on it. Bitmap
 * handles passed in belong to this class from then on, even when no item takes them.
 */
#include "common/moduleui/micm_items.h"

#include <algorithm>
#include <utility>

namespace moduleui {
namespace {

std::uint32_t ApplyFlag(std::uint32_t state, std::uint32_t flag, WORD how)
{
    switch (how) {
    case kIcmClear: return state & ~flag;
    case kIcmSet: return state | flag;
    case kIcmToggle: return state ^ flag;
    default: return state;
    }
}

void DeleteGiven(HBITMAP bitmap)
{
    if (bitmap) DeleteObject(bitmap);
}

}  // namespace

void MIcmItems::Rebuild(const MIcmLayout& layout, WORD style, std::string_view matrixText)
{
    // Emptied first, or resize would keep old items with their states and bitmaps. layout_ must be
    // set before the matrix and the resize, which take the checked count from it.
    items_.clear();
    layout_ = ValidOrEmpty(layout);
    style_ = style;
    focus_ = 0;
    matrix_ = (style & ICM_STYLE_MATRIX) != 0 ? MIcmChoiceMatrix(layout_.count, matrixText) : MIcmChoiceMatrix();
    items_.resize(static_cast<std::size_t>(layout_.count));
    for (int i = 0; i < Count(); ++i) At(i).rect = layout_.ItemCell(i);
}

void MIcmItems::SetFocus(int item)
{
    if (Has(item)) focus_ = item;
}

int MIcmItems::HitTest(int x, int y) const
{
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [x, y](const MIcmItem& item) { return PtInRect(&item.rect, POINT{x, y}) != FALSE; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int MIcmItems::GetSelection() const
{
    for (int i = 0; i < Count(); ++i) {
        if (At(i).IsSelected()) return i;
    }
    return -1;
}

int MIcmItems::FirstEnabledSelection() const
{
    for (int i = 0; i < Count(); ++i) {
        if (At(i).IsSelected() && At(i).IsEnabled()) return i;
    }
    return -1;
}

std::uint32_t MIcmItems::SelectItem(int item, WORD state)
{
    if (!Has(item) || At(item).IsHidden()) return 0;
    At(item).state = ApplyFlag(At(item).state, ICM_ITEM_SELECTED, state);
    // A toggle that selects leaves the focus where it was.
    if (state == kIcmSet) focus_ = item;
    return At(item).state;
}

std::uint32_t MIcmItems::EnableItem(int item, WORD state)
{
    if (!Has(item) || At(item).IsHidden()) return 0;
    At(item).state = ApplyFlag(At(item).state, ICM_ITEM_ENABLED, state);
    return At(item).state;
}

void MIcmItems::SetItems(int what, std::uint32_t mask)
{
    std::uint32_t flag = 0;
    if (what == kIcmSetItemsEnable) flag = ICM_ITEM_ENABLED;
    if (what == kIcmSetItemsSelect) flag = ICM_ITEM_SELECTED;
    if (flag == 0) return;
    for (int i = 0; i < Count(); ++i) {
        // With 40 shown items, mask 0x5 reaches 0, 2, 32 and 34, and the focus ends on 34. A clear
        // bit leaves its item as it is.
        if ((mask & (1u << (i % 32))) == 0 || At(i).IsHidden()) continue;
        At(i).state |= flag;
        focus_ = i;
    }
}

void MIcmItems::SetItemHidden(int item, bool hidden)
{
    if (!Has(item)) return;
    if (hidden) {
        // Replaces the whole state, since IsHidden compares for equality; being enabled or
        // selected is lost.
        At(item).state = ICM_ITEM_HIDDEN;
        return;
    }
    At(item).state = 0;
    At(item).rect = layout_.ItemCell(item);
}

void MIcmItems::SetBitmaps(std::vector<HBITMAP> pairs)
{
    // The old bitmaps go first, so pairs must not hold a handle that an item still owns.
    DeleteBitmaps();
    // Taking a handle leaves null in pairs, so the last loop deletes only the rest: with 2 items
    // and 5 handles, the fifth.
    const auto given = [&pairs](std::size_t i) { return i < pairs.size() ? std::exchange(pairs[i], HBITMAP{}) : HBITMAP{}; };
    for (int i = 0; i < Count(); ++i) {
        const auto first = 2 * static_cast<std::size_t>(i);
        const HBITMAP normal = given(first);
        const HBITMAP selected = given(first + 1);
        GiveBitmaps(At(i), i, normal, selected);
    }
    // What no item took is still ours to free.
    for (HBITMAP extra : pairs) DeleteGiven(extra);
}

void MIcmItems::SetItemBitmaps(HBITMAP normal, HBITMAP selected, int item)
{
    if (!Has(item)) {
        DeleteGiven(normal);
        DeleteGiven(selected);
        return;
    }
    At(item).normal.Reset();
    At(item).selected.Reset();
    GiveBitmaps(At(item), item, normal, selected);
}

void MIcmItems::DeleteBitmaps()
{
    for (MIcmItem& item : items_) {
        item.normal.Reset();
        item.selected.Reset();
    }
}

void MIcmItems::GiveBitmaps(MIcmItem& item, int index, HBITMAP normal, HBITMAP selected)
{
    item.normal.Reset(normal);
    item.selected.Reset(selected);
    if (!normal && !selected) {
        SetItemHidden(index, true);
    } else if (item.IsHidden()) {
        // Done for hidden items only: this call sets state 0 and would disable and unselect an
        // item already shown.
        SetItemHidden(index, false);
    }
}

void MIcmItems::SetToolTip(int item, std::string_view text)
{
    if (Has(item)) At(item).toolTip = text;
}

void MIcmItems::SetStatusTexts(std::span<const std::string> texts)
{
    const int n = std::min(Count(), static_cast<int>(texts.size()));
    for (int i = 0; i < n; ++i) At(i).statusText = texts[static_cast<std::size_t>(i)];
}

std::string MIcmItems::StatusText(int item) const { return Has(item) ? At(item).statusText : std::string(); }

}  // namespace moduleui
