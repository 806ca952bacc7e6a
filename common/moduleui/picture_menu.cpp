/*
 * Fills an icon menu with the pictures of one kind and exchanges its choice with a dialog member.
 * The menu has to be attached before the exchange can read or set a choice.
 */
#include "common/moduleui/picture_menu.h"

#include <utility>

#include "common/moduleui/picture_table.h"

namespace moduleui {
namespace {

constexpr WORD kMenuMargin = 6;

}  // namespace

bool AttachPictureMenu(MIcm& menu, CWnd& dialog, int controlId, int kind)
{
    PictureTable table(kind);
    table.LoadAll();
    SHORT count = 0;
    SHORT columns = 0;
    SIZE size;
    // Hands over the handles and sets count, columns and size. The count is of bitmaps, two to an
    // item, so 10 bitmaps make 5 items.
    std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    menu.SetValue(0);
    // A column count of zero or less becomes 1, the smallest a valid layout accepts.
    const BOOL attached = menu.Attach(static_cast<UINT>(controlId), &dialog, ICM_STYLE_SINGLE,
                                      static_cast<WORD>(count / 2), static_cast<WORD>(columns > 0 ? columns : 1),
                                      static_cast<WORD>(size.cx), static_cast<WORD>(size.cy), kMenuMargin);
    menu.SetBitmaps(std::move(bitmaps));  // without items the control deletes them
    return attached != FALSE;
}

void DDX_PictureMenu(CDataExchange* exchange, MIcm& menu, bool initialised, SHORT& selection)
{
    // Before initialisation the member is left as it is, in both directions.
    if (!initialised) return;
    if (exchange->m_bSaveAndValidate) {
        selection = static_cast<SHORT>(menu.GetSelection());
        return;
    }
    menu.SelectItem(selection, kIcmSet);
}

}  // namespace moduleui
