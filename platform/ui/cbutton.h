// CButton: a push button, check box or radio button object.
#pragma once

#include "platform/ui/cwnd.h"

class CButton : public CWnd {
public:
    ~CButton() override;  // out of line: the class's type information lives in the platform
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};
