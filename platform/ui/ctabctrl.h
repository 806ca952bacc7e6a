// CTabCtrl: a tab control (SysTabControl32) object.
#pragma once

#include "platform/ui/cwnd.h"

class CTabCtrl : public CWnd {
public:
    ~CTabCtrl() override;  // out of line: the class's type information lives in the platform
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, LPCSTR text);
    LONG InsertItem(int index, LPCSTR text, LPARAM data);
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
};
