// The items of an icon-menu control and their states: the part of the control that needs no
// window. Item indexes at or above the count are ignored by every operation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/moduleui/micm_choice_matrix.h"
#include "common/moduleui/micm_item.h"
#include "common/moduleui/micm_layout.h"
#include "platform/ui/gdi.h"

namespace moduleui {

class MIcmItems {
public:
    // Frees the items and their bitmaps, then lays out count enabled items without pictures.
    // An invalid layout gives no items. The matrix is kept with ICM_STYLE_MATRIX only.
    void Rebuild(const MIcmLayout& layout, WORD style, std::string_view matrixText);

    const MIcmLayout& Layout() const { return layout_; }
    WORD Style() const { return style_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Has(int item) const { return item >= 0 && item < Count(); }
    MIcmItem& At(int item) { return items_[static_cast<std::size_t>(item)]; }
    const MIcmItem& At(int item) const { return items_[static_cast<std::size_t>(item)]; }
    const MIcmChoiceMatrix& Matrix() const { return matrix_; }

    // The keyboard focus item.
    int Focus() const { return focus_; }
    void SetFocus(int item);

    // The first item whose rectangle holds the point (right and bottom edges outside), or -1.
    int HitTest(int x, int y) const;
    // The first selected item, or -1.
    int GetSelection() const;
    // The first enabled and selected item, or -1.
    int FirstEnabledSelection() const;

    // state: kIcmClear, kIcmSet (also makes the item the focus item) or kIcmToggle; other
    // values change nothing. Answers the new state; 0 for a hidden or unknown item.
    std::uint32_t SelectItem(int item, WORD state);
    std::uint32_t EnableItem(int item, WORD state);
    // what: kIcmSetItemsEnable or kIcmSetItemsSelect; sets the flag on every shown item of
    // the mask (bit i mod 32 for item i) and makes the last of them the focus item.
    void SetItems(int what, std::uint32_t mask);
    // Hidden: state ICM_ITEM_HIDDEN only. Shown again: state 0, back in its grid cell.
    void SetItemHidden(int item, bool hidden);

    // Takes over the bitmaps, two per item (normal, selected), and deletes those beyond the
    // items. An item whose pair is null or missing is hidden; a hidden item given a picture
    // is shown again.
    void SetBitmaps(std::vector<HBITMAP> pairs);
    void SetItemBitmaps(HBITMAP normal, HBITMAP selected, int item);
    // Deletes the bitmaps of every item.
    void DeleteBitmaps();

    void SetToolTip(int item, std::string_view text);
    // One text per item; items beyond the array keep theirs.
    void SetStatusTexts(std::span<const std::string> texts);
    // Empty for an item without one or an unknown item.
    std::string StatusText(int item) const;

private:
    void GiveBitmaps(MIcmItem& item, int index, HBITMAP normal, HBITMAP selected);

    MIcmLayout layout_;
    WORD style_ = 0;
    int focus_ = 0;
    MIcmChoiceMatrix matrix_;
    std::vector<MIcmItem> items_;
};

}  // namespace moduleui
