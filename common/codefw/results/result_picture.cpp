#include "common/codefw/results/result_picture.h"

#include <limits>
#include <utility>

#include "common/moduleui/picture_table.h"

namespace codefw {
namespace {

// The list position of a choice's first picture; false when it does not fit a position.
bool PairPosition(int choice, SHORT& position)
{
    if (choice < 0 || choice > std::numeric_limits<SHORT>::max() / 2) return false;
    position = static_cast<SHORT>(2 * choice);
    return true;
}

}  // namespace

bool ShowResultPicture(moduleui::MIcm& control, CWnd& dialog, int controlId, const ResultPicture& picture, int grow)
{
    moduleui::PictureTable table(picture.kind);
    SHORT position = 0;
    // A failed load keeps its bitmaps in the table, which frees them.
    if (!PairPosition(picture.choice, position) || table.LoadPair(position) != 0) return false;
    SIZE size;
    std::vector<HBITMAP> bitmaps = table.DetachBitmapsAndSize(size);
    if (bitmaps.empty()) return false;
    control.SetValue(0);
    const BOOL attached = control.Attach(static_cast<UINT>(controlId), &dialog, moduleui::ICM_STYLE_TOGGLE, 1, 1,
                                         static_cast<WORD>(size.cx + grow), static_cast<WORD>(size.cy + grow), 0);
    control.SetBitmaps(std::move(bitmaps));  // an unattached control has no item and deletes them
    if (!attached) return false;
    control.PostMessage(moduleui::ICM_SELECTITEM, 0, moduleui::kIcmClear);
    return true;
}

void ShowResultPictureRow(moduleui::MIcm& control, CWnd& dialog, int controlId,
                          const std::optional<ResultPicture>& choice, int grow, bool shown)
{
    CWnd* item = dialog.GetDlgItem(controlId);
    if (!choice) {
        if (item) item->ShowWindow(SW_HIDE);
        return;
    }
    if (!ShowResultPicture(control, dialog, controlId, *choice, grow) || !item) return;
    if (shown) item->ShowWindow(SW_SHOWNORMAL);
    item->EnableWindow(FALSE);
}

}  // namespace codefw
