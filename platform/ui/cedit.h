// CEdit: an edit control object, attached with DDX_Control or SubclassDlgItem.
#pragma once

#include "platform/ui/cwnd.h"

class CEdit : public CWnd {
public:
    ~CEdit() override;  // out of line: the class's type information lives in the platform
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    void SetLimitText(UINT maximum);
    void LimitText(int maximum = 0) { SetLimitText(static_cast<UINT>(maximum)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};
