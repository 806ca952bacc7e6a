/*
 * Loads the two bitmaps that picture a choice and hands them to an image control. A choice without
 * a complete pair falls back to the no-choice pair of the module's catalog, and the result is
 * empty if that fails too.
 */
#include "common/moduleui/choice_picture.h"

#include <limits>
#include <utility>

#include "common/moduleui/module_ui_identity.h"
#include "common/moduleui/picture_table.h"

namespace moduleui {
namespace {

// The pair of one choice; empty when the choice has no complete pair.
std::vector<HBITMAP> LoadPair(int kind, int choice, SIZE& size)
{
    // The pair starts at index 2 * choice, which must fit a SHORT: 16383 gives 32766, while 16384
    // would give 32768 and wrap.
    if (choice < 0 || choice > std::numeric_limits<SHORT>::max() / 2) return {};
    PictureTable table(kind);
    if (table.LoadPair(static_cast<SHORT>(2 * choice)) != 0) return {};  // the table frees a partial load
    std::vector<HBITMAP> bitmaps = table.DetachBitmapsAndSize(size);
    if (bitmaps.size() != 2) {
        // Detached handles no longer belong to the table, so an incomplete set has to be deleted
        // here.
        for (HBITMAP bitmap : bitmaps) DeleteObject(bitmap);
        return {};
    }
    return bitmaps;
}

}  // namespace

std::vector<HBITMAP> LoadChoicePicture(int kind, int choice, SIZE& size)
{
    const PictureCatalog& pictures = GetModulePictures();
    // A negative choice passes this test and is turned away in LoadPair, which also leads to the
    // fallback.
    if (choice < pictures.noChoiceIndex) {
        std::vector<HBITMAP> bitmaps = LoadPair(kind, choice, size);
        if (!bitmaps.empty()) return bitmaps;
    }
    return LoadPair(pictures.noChoiceKind, 0, size);
}

void AttachChoicePicture(MIcm& control, CWnd& dialog, int controlId, int kind, int choice)
{
    if (dialog.GetDlgItem(controlId) == nullptr) return;
    SIZE size;
    std::vector<HBITMAP> bitmaps = LoadChoicePicture(kind, choice, size);
    control.SetValue(0);
    control.Attach(static_cast<UINT>(controlId), &dialog, ICM_STYLE_TOGGLE, 1, 1, static_cast<WORD>(size.cx),
                   static_cast<WORD>(size.cy), 0);
    if (!bitmaps.empty()) control.SetBitmaps(std::move(bitmaps));
}

void ShowChoicePicture(MIcm& control, int kind, int choice)
{
    SIZE size;
    std::vector<HBITMAP> bitmaps = LoadChoicePicture(kind, choice, size);
    // Leaves the control with the bitmaps it already has.
    if (bitmaps.empty()) return;
    control.SetBitmaps(std::move(bitmaps));
    control.SelectItem(0, kIcmClear);
}

}  // namespace moduleui
