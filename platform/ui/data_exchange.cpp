// CDataExchange and the exchanges of check boxes, radio groups, combo boxes and controls.
#include "platform/ui/data_exchange.h"

#include <string>

#include "platform/ui/cwinapp.h"
#include "platform/ui/data_exchange_failure.h"
#include "platform/ui/dialog_groups.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_records.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    const HWND control = ::GetDlgItem(CWnd::SafeHwnd(m_pDlgWnd), id);
    if (!control) {
        platform::ui::RecordUiFailure("data exchange with control " + std::to_string(id) + ", which the dialog lacks");
        // Thrown directly, not through Fail, which would move the focus to the control of an
        // earlier exchange.
        throw platform::ui::DataExchangeFailure{};
    }
    // Fail and DDV_MaxChars act on this control, so a check must directly follow the exchange of
    // its value.
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    const HWND control = PrepareCtrl(id);
    // Must come after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        // Selects the whole text, so that typing replaces the rejected entry.
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw platform::ui::DataExchangeFailure{};
}

void DDX_Check(CDataExchange* exchange, int id, int& value)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
        return;
    }
    // The correction also reaches the caller's variable: a value of 5 becomes BST_UNCHECKED there,
    // even though the exchange is only filling the dialog.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
    ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The value is the zero-based position among the group's radio buttons, or -1 for none. Other
// controls take no position: with radio, label, radio, the second radio is 1. Filling with -1
// unchecks them all.
void DDX_Radio(CDataExchange* exchange, int id, int& value)
{
    const HWND first = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND button : platform::ui::GroupFrom(first)) {
        if (!platform::ui::IsRadioButton(button)) continue;
        if (exchange->m_bSaveAndValidate) {
            if (::SendMessage(button, BM_GETCHECK, 0, 0) != BST_UNCHECKED) value = index;
        } else {
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // Later exchanges find the object already attached and leave it alone, so the hooking happens
    // once.
    if (control.m_hWnd) return;
    const HWND window = exchange->PrepareCtrl(id);
    // The object is free and the window exists at this point, so a refusal means that another
    // object holds the window.
    if (!control.SubclassWindow(window)) {
        platform::ui::RecordUiFailure("control " + std::to_string(id) + " already has a window object");
        exchange->Fail();
    }
}

void DDX_CBIndex(CDataExchange* exchange, int id, int& index)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        // CB_ERR, which is -1, means no selection; sending -1 back clears the selection.
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value)
{
    // When filling, the list is searched from its start for an item beginning with the value, so
    // "Re" can select "Red". Without a match the value is written as the control's text.
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        CWnd::FromHandle(control)->GetWindowText(value);
    } else if (::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        ::SetWindowText(control, value);
    }
}

namespace {

[[noreturn]] void FailWith(CDataExchange* exchange, UINT promptId, const std::string& text)
{
    // The message comes before Fail, which throws; the focus then moves to the control after the
    // box has closed.
    platform::ui::ShowFrameworkMessage(promptId, text);
    exchange->Fail();
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum)
{
    // Checked only when saving, with both limits allowed: for 1 to 10, 10 passes and 11 fails.
    if (!exchange->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    FailWith(exchange, AFX_IDP_PARSE_INT_RANGE,
             "Enter an integer between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".");
}

void DDV_MinMaxDouble(CDataExchange* exchange, double value, double minimum, double maximum)
{
    // A NaN fails both comparisons and is therefore rejected.
    if (!exchange->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    CString text;
    // 15 digits show a limit such as 0.1 as typed, without binary rounding digits.
    text.Format("Enter a number between %.15g and %.15g.", minimum, maximum);
    FailWith(exchange, AFX_IDP_PARSE_REAL_RANGE, text.Str());
}

void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count)
{
    if (!exchange->m_bSaveAndValidate) {
        // When filling, the edit control itself is told to limit typing; the length is tested when
        // saving.
        if (exchange->m_bEditLastControl) ::SendMessage(exchange->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
        return;
    }
    if (value.GetLength() <= count) return;
    FailWith(exchange, AFX_IDP_PARSE_STRING_SIZE, "Enter no more than " + std::to_string(count) + " characters.");
}
