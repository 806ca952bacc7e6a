// The Edit class: one line (or several) of text with a selection. Every change of the text
// sends EN_UPDATE and EN_CHANGE to the parent (WM_SETTEXT of a multi-line edit sends none).
#include <algorithm>
#include <string>

#include "platform/ui/control_messages.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

constexpr std::size_t kDefaultLimit = 30000;
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

// selStart never exceeds selEnd, and the two are equal when there is only a caret. limit bounds
// typed and replaced text but not WM_SETTEXT, so the text can be longer than it.
struct EditData : ControlData {
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    std::size_t limit = kDefaultLimit;
    bool modified = false;
};

bool IsMultiline(const WindowRecord& record) { return (record.style & ES_MULTILINE) != 0; }
bool IsReadOnly(const WindowRecord& record) { return (record.style & ES_READONLY) != 0; }

void Changed(HWND edit)
{
    NotifyParent(edit, EN_UPDATE);
    NotifyParent(edit, EN_CHANGE);
}

void SetSelection(const WindowRecord& record, EditData& data, LONG_PTR start, LONG_PTR end)
{
    const auto length = static_cast<LONG_PTR>(record.text.size());
    if (start < 0) {  // no selection: the caret stays at the end of the old one
        data.selStart = data.selEnd;
        return;
    }
    // A negative end means the end of the text, so 0 and -1 select everything. Reversed ends are
    // put in order below: 5 and 2 select 2 to 5.
    if (end < 0 || end > length) end = length;
    start = std::min(start, length);
    data.selStart = static_cast<std::size_t>(std::min(start, end));
    data.selEnd = static_cast<std::size_t>(std::max(start, end));
}

LRESULT GetSelection(const EditData& data, WPARAM start, LPARAM end)
{
    if (start != 0) *reinterpret_cast<DWORD*>(start) = static_cast<DWORD>(data.selStart);
    if (end != 0) *reinterpret_cast<DWORD*>(end) = static_cast<DWORD>(data.selEnd);
    // The packed answer has 16 bits for each end, so positions above 65535 show as 65535; the
    // pointers receive the 32-bit values.
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<std::size_t>(data.selStart, 0xFFFF)),
                                         static_cast<WORD>(std::min<std::size_t>(data.selEnd, 0xFFFF))));
}

void ReplaceSelection(WindowRecord& record, EditData& data, std::string insert)
{
    const std::size_t start = std::min(data.selStart, record.text.size());
    const std::size_t end = std::min(data.selEnd, record.text.size());
    // The selected text makes room for the new: with limit 10, 8 characters and 3 selected, 5
    // remain and 5 may go in. The inner min gives room 0 when the remaining text is already over
    // the limit, where a plain subtraction would wrap round.
    const std::size_t room = data.limit - std::min(data.limit, record.text.size() - (end - start));
    const bool cut = insert.size() > room;
    if (cut) insert.resize(room);
    record.text.replace(start, end - start, insert);
    data.selStart = data.selEnd = start + insert.size();
    data.modified = true;
    const HWND edit = record.handle;
    // Text, caret and modified flag are settled before the parent is told, so a handler that reads
    // the edit sees the finished change.
    if (cut) NotifyParent(edit, EN_MAXTEXT);
    Changed(edit);
}

// Changes ASCII letters only; other characters pass through unchanged.
char Cased(const WindowRecord& record, char ch)
{
    if ((record.style & ES_UPPERCASE) != 0 && ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
    if ((record.style & ES_LOWERCASE) != 0 && ch >= 'A' && ch <= 'Z') return static_cast<char>(ch - 'A' + 'a');
    return ch;
}

void Character(WindowRecord& record, EditData& data, WPARAM code)
{
    if (IsReadOnly(record)) return;
    if (code == VK_BACK) {
        // With a bare caret, Backspace first selects the character before it and then deletes that
        // selection. At position 0 nothing is selected, so nothing changes and no notification
        // goes out.
        if (data.selStart == data.selEnd && data.selStart > 0) --data.selStart;
        if (data.selStart != data.selEnd) ReplaceSelection(record, data, "");
        return;
    }
    const char ch = static_cast<char>(code);
    // Codes above 0xFF are dropped because the cast to char would turn them into another
    // character: 0x130 would become '0'.
    if (code < 0x20 || code > 0xFF) return;
    if ((record.style & ES_NUMBER) != 0 && (ch < '0' || ch > '9')) return;
    ReplaceSelection(record, data, std::string(1, Cased(record, ch)));
}

void KeyDown(WindowRecord& record, EditData& data, WPARAM key)
{
    const std::size_t length = record.text.size();
    switch (key) {
    case VK_HOME: data.selStart = data.selEnd = 0; break;
    case VK_END: data.selStart = data.selEnd = length; break;
    // Left and Right also drop a selection, counting from its near end: from 2 to 5, Left puts the
    // caret at 1 and Right at 6, within the text.
    case VK_LEFT: data.selStart = data.selEnd = data.selStart > 0 ? data.selStart - 1 : 0; break;
    case VK_RIGHT: data.selStart = data.selEnd = std::min(data.selEnd + 1, length); break;
    case VK_DELETE:
        // Only deleting is barred in a read-only edit; the caret keys above still work.
        if (IsReadOnly(record)) break;
        if (data.selStart == data.selEnd && data.selEnd < length) ++data.selEnd;
        if (data.selStart != data.selEnd) ReplaceSelection(record, data, "");
        break;
    default: break;
    }
}

LRESULT SetText(WindowRecord& record, EditData& data, LPARAM text)
{
    const HWND edit = record.handle;
    // DefWindowProc stores the text; the old selection may not fit it, so the caret returns to the
    // start.
    DefWindowProc(edit, WM_SETTEXT, 0, text);
    data.selStart = data.selEnd = 0;
    data.modified = false;
    if (!IsMultiline(record)) Changed(edit);
    return TRUE;
}

UINT EditDialogCode(const WindowRecord& record)
{
    const UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // Arrow keys stay with every edit. A multi-line edit claims all keys, so Tab, Enter and Escape
    // reach it too instead of driving the dialog.
    return IsMultiline(record) ? code | DLGC_WANTALLKEYS : code;
}

}  // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    EditData& data = EnsureControlData<EditData>(*record);
    switch (message) {
    case WM_SETTEXT: return SetText(*record, data, lParam);
    case WM_GETDLGCODE: return EditDialogCode(*record);
    // The cast through int makes a 32-bit -1 negative again in a 64-bit WPARAM, which SetSelection
    // needs to recognise it.
    case EM_SETSEL: SetSelection(*record, data, static_cast<LONG_PTR>(static_cast<int>(wParam)), lParam); return 0;
    case EM_GETSEL: return GetSelection(data, wParam, lParam);
    // A null pointer counts as empty text and deletes the selection. Read-only is not checked
    // here, so a program can still change an edit the user cannot.
    case EM_REPLACESEL: ReplaceSelection(*record, data, lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""); return 0;
    // 0 asks for the largest limit. Text already longer than a new limit is not cut.
    case EM_LIMITTEXT: data.limit = wParam == 0 ? kLargestLimit : std::min<std::size_t>(wParam, kLargestLimit); return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(data.limit);
    case EM_SETREADONLY:
        record->style = wParam != 0 ? record->style | ES_READONLY : record->style & ~ES_READONLY;
        return TRUE;
    case EM_GETMODIFY: return data.modified ? TRUE : FALSE;
    case EM_SETMODIFY: data.modified = wParam != 0; return 0;
    case WM_CHAR: Character(*record, data, wParam); return 0;
    // The edit moves its caret first, and the key still goes on to the default handling.
    case WM_KEYDOWN: KeyDown(*record, data, wParam); return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN: SetFocus(window); return 0;
    case WM_SETFOCUS: NotifyParent(window, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(window, EN_KILLFOCUS); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
