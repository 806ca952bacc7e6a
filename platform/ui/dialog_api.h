// The Win32 dialog functions: control access by id, radio groups, tab order, the dialog
// keyboard interface and message boxes.
#pragma once

#include "platform/ui/window_api.h"

namespace platform::resources {
struct DialogTemplate;
}
using LPCDLGTEMPLATE = const platform::resources::DialogTemplate*;

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferMax);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// translated (may be null) is FALSE when the text is not a whole number in range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks last... first's button id and unchecks the others of that range.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// Dialogs created from a template. The template is read when the window is created; it need
// not outlive the call. Control sizes and positions are dialog units, converted with base
// units 6 x 13 pixels (x * 6 / 4, y * 13 / 8).
HWND CreateDialogIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent);
BOOL MapDialogRect(HWND dialog, LPRECT rect);
// Marks the dialog ended with result and hides it; a modal run then returns result.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The next tab stop after control (before it with previous), wrapping; null when none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next control of control's group (WS_GROUP starts a group), wrapping within it.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// The keyboard interface of a dialog: Tab and Shift+Tab, arrows in a group, Enter for the
// default button, Escape for Cancel; keys a control asks for by WM_GETDLGCODE go to it.
// Answers TRUE when the message was for the dialog or its controls (it is then handled).
BOOL IsDialogMessage(HWND dialog, LPMSG message);

// Recorded; answered by the scripted user (platform/ui/scripted_user.h).
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
