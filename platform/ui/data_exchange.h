// Dialog data exchange between a dialog's members and its controls. An exchange that fails
// (text that is not a number) records a message box, puts the focus on the control and
// ends the exchange: UpdateData then answers FALSE.
#pragma once

#include "platform/ui/cwnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;

    // The control's window; a missing control fails the exchange.
    HWND PrepareCtrl(int id);
    // As PrepareCtrl, and a failure then selects the edit's text.
    HWND PrepareEditCtrl(int id);
    // Ends the exchange (does not return).
    [[noreturn]] void Fail();

    HWND m_hWndLastControl;
    BOOL m_bEditLastControl = FALSE;
};

// Texts: CString as it stands; numbers written as "%d", "%u" and "%.15g", read as a whole
// number (leading and trailing blanks allowed) and failing otherwise, or non-finite.
void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Text(CDataExchange* exchange, int id, UINT& value);
void DDX_Text(CDataExchange* exchange, int id, double& value);
void DDX_Text(CDataExchange* exchange, int id, float& value);
// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; another value loads as unchecked.
void DDX_Check(CDataExchange* exchange, int id, int& value);
// id names the first radio button of a group: value is the index of the checked button of the
// group, -1 when none.
void DDX_Radio(CDataExchange* exchange, int id, int& value);
// Subclasses the control into control the first time.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
// The combo box's selection index, -1 for none.
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
void DDX_CBString(CDataExchange* exchange, int id, CString& value);

// Validation while saving: a value outside the range records a message box and fails.
void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);
void DDV_MinMaxDouble(CDataExchange* exchange, double value, double minimum, double maximum);
void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count);
