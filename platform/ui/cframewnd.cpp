/*
 * Creates a visible top-level window and passes status texts to the UI records, where they can be
 * read back.
 */
#include "platform/ui/cframewnd.h"

CFrameWnd::~CFrameWnd() = default;

#include "platform/ui/ui_records.h"

BOOL CFrameWnd::Create(LPCSTR title)
{
    return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 640, 480}, nullptr, 0);
}

void CFrameWnd::SetMessageText(LPCSTR text)
{
    try {
        // Null counts as an empty text, and a failed recording never reaches the caller.
        platform::ui::RecordStatusText(text != nullptr ? text : "");
    } catch (...) {
    }
}
