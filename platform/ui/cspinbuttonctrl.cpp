/*
 * Drives an up-down control through UDM_ messages; range, position, base and buddy are kept by the
 * window. The older calls pack 16-bit values into one parameter, while those ending in 32 pass
 * whole integers, so wide ranges need the latter for both limits and position.
 */
#include "platform/ui/cspinbuttonctrl.h"

CSpinButtonCtrl::~CSpinButtonCtrl() = default;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper)
{
    // The upper limit goes in the low word: -5 to 10 is sent as 0xFFFB000A. The WORD casts keep
    // the sign bits of one limit out of the other half.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    const auto range = static_cast<std::uintptr_t>(::SendMessage(m_hWnd, UDM_GETRANGE, 0, 0));
    // The SHORT cast brings the sign back: 0xFFFB becomes -5, where LOWORD or HIWORD alone would
    // give 65531.
    upper = static_cast<SHORT>(LOWORD(range));
    lower = static_cast<SHORT>(HIWORD(range));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int position)
{
    // Only the low 16 bits travel, so 70000 would arrive as 4464; SetPos32 takes such positions.
    return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
}

int CSpinButtonCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS, 0, 0)); }
int CSpinButtonCtrl::SetPos32(int position) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, position)); }

int CSpinButtonCtrl::GetPos32(BOOL* error) const
{
    return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base), 0)); }
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(::SendMessage(m_hWnd, UDM_GETBASE, 0, 0)); }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    // Window handles travel as their numeric ids, and the answer is turned back into the previous
    // buddy's object.
    const LRESULT previous = SendMessage(UDM_SETBUDDY, SafeHwnd(buddy).Id(), 0);
    return FromHandle(platform::ui::HwndFromParam(static_cast<std::uintptr_t>(previous)));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return FromHandle(platform::ui::HwndFromParam(static_cast<std::uintptr_t>(::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0))));
}
