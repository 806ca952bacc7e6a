// CSpinButtonCtrl: a spin button (msctls_updown32) object with its buddy.
#pragma once

#include "platform/ui/cwnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    ~CSpinButtonCtrl() override;  // out of line: the class's type information lives in the platform
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int position);
    // The low word holds the position; the high word is nonzero when the buddy's text is not
    // a number in the range.
    int GetPos() const;
    int SetPos32(int position);
    int GetPos32(BOOL* error = nullptr) const;
    int SetBase(int base);
    UINT GetBase() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};
