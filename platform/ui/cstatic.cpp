/*
 * Shows a text, bitmap or icon in a static control by sending image handles to the window as
 * numeric ids. Both setters answer the handle that was shown before, and neither destroys it.
 */
#include "platform/ui/cstatic.h"

CStatic::~CStatic() = default;

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    // The id fits in 32 bits, so narrowing the answer to rebuild the handle loses nothing.
    const LRESULT previous = SendMessage(STM_SETIMAGE, IMAGE_BITMAP, static_cast<LPARAM>(bitmap.Id()));
    return HBITMAP(static_cast<std::uint32_t>(previous));
}

HBITMAP CStatic::GetBitmap() const
{
    return HBITMAP(static_cast<std::uint32_t>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0)));
}

HICON CStatic::SetIcon(HICON icon)
{
    return HICON(static_cast<std::uint32_t>(SendMessage(STM_SETICON, icon.Id(), 0)));
}

HICON CStatic::GetIcon() const { return HICON(static_cast<std::uint32_t>(::SendMessage(m_hWnd, STM_GETICON, 0, 0))); }
