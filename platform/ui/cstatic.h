// CStatic: a static text or picture control object.
#pragma once

#include "platform/ui/cwnd.h"
#include "platform/ui/gdi.h"

class CStatic : public CWnd {
public:
    ~CStatic() override;  // out of line: the class's type information lives in the platform
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // The control shows the bitmap but does not own it. Answers the previous one.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
