// CFrameWnd: a main window with a status line. Status texts are recorded
// (platform::ui::StatusTexts).
#pragma once

#include "platform/ui/cwnd.h"

class CFrameWnd : public CWnd {
public:
    ~CFrameWnd() override;  // out of line: the class's type information lives in the platform
    // A top-level window of its own (class "Frame").
    BOOL Create(LPCSTR title = "");
    BOOL IsFrameWnd() const override { return TRUE; }
    void SetMessageText(LPCSTR text);
    void ExitHelpMode() {}
};
