/*
 * Wraps a combo box window: each operation becomes one CB_ message, and items, selection and item
 * data stay in the control. Results are the message's answer cast to the return type, so a failure
 * shows as a negative number where that type is int.
 */
#include "platform/ui/ccombobox.h"

CComboBox::~CComboBox() = default;

namespace {

// Carries the pointer itself, not a copy, so the text must stay valid until SendMessage returns.
LPARAM Text(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
}

int CComboBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(text))); }

// By the Win32 contract an index of -1 appends, and unlike AddString this does not sort.
int CComboBox::InsertString(int index, LPCSTR text)
{
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index, 0)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT, 0, 0); }
int CComboBox::GetCount() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index), 0)); }

// The return type is unsigned, so an answer of -1 for an error looks the same as stored data with
// all bits set.
DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

// No size is passed: the buffer needs GetLBTextLen(index) + 1 bytes.
int CComboBox::GetLBText(int index, LPSTR buffer) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

void CComboBox::GetLBText(int index, CString& text) const
{
    const int length = GetLBTextLen(index);
    // A negative length means no such item; it must not reach GetBufferSetLength.
    if (length < 0) {
        text.Empty();
        return;
    }
    GetLBText(index, text.GetBufferSetLength(length));
    // The length is already known, so ReleaseBuffer need not search for the terminating 0.
    text.ReleaseBuffer(length);
}

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
}

// The search begins after startAfter; -1 starts at the first item.
int CComboBox::FindString(int startAfter, LPCSTR text) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::FindStringExact(int startAfter, LPCSTR text) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text)));
}

int CComboBox::SelectString(int startAfter, LPCSTR text)
{
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text)));
}
