/*
 * Reaches a dialog's controls by id: GetDlgItem finds the child, and the text, number and check
 * functions send their messages or text calls to the handle it returns. The number functions go
 * through the control's text, so they work on a control of whatever class holds one.
 */
#include <cstdio>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/window_table.h"

HWND GetDlgItem(HWND dialog, int id)
{
    platform::ui::RecordPtr record = platform::ui::FindWindowRecord(dialog);
    if (!record) return nullptr;
    if (HWND child = record->childIds.Find(record->children, id)) return child;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    platform::ui::RecordPtr record = platform::ui::FindWindowRecord(window);
    // A window that is not a child answers 0, whatever its record holds.
    return record && record->IsChild() ? record->controlId : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferMax)
{
    return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, bufferMax));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    // The longest result, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, isSigned ? "%d" : "%u", value);
    return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    // Cleared first, so that each early return below reports failure; a plain 0 result is
    // otherwise the same as a field holding 0.
    if (translated != nullptr) *translated = FALSE;
    char buffer[64] = {};
    if (GetDlgItemText(dialog, id, buffer, sizeof buffer) == 0) return 0;
    const char* text = buffer;
    while (*text == ' ') ++text;
    const bool negative = *text == '-';
    if (negative && !isSigned) return 0;
    if (negative || *text == '+') ++text;
    if (*text < '0' || *text > '9') return 0;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Checking at each digit keeps value from overflowing on a long row of digits.
        if (value > 0xFFFFFFFFLL) return 0;
    }
    while (*text == ' ') ++text;
    if (*text != '\0') return 0;
    if (negative) value = -value;
    // The sign is applied before this check, so "-2147483648" passes while "2147483648" is refused
    // as signed and accepted as unsigned.
    if (isSigned && (value > 0x7FFFFFFFLL || value < -0x80000000LL)) return 0;
    if (translated != nullptr) *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!button) return FALSE;
    SendMessage(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    if (!IsWindow(dialog)) return FALSE;
    for (int id = firstId; id <= lastId; ++id) {
        // Ids without a control are skipped, so the range may have gaps.
        if (const HWND button = GetDlgItem(dialog, id)) SendMessage(button, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
