/*
 * Delivers messages and gives the default answers. SendMessage finds the record, remembers it for
 * the thread and calls the window's procedure at once; what a procedure does not handle it can
 * pass to DefWindowProc, which works on the record's text, icons and paint state. The window text
 * functions are themselves messages, so a procedure can answer them differently, whereas the
 * window long functions and GetClassName work on the record directly.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ui/help.h"
#include "platform/ui/ui_records.h"
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowRecord;

namespace {

LRESULT CopyText(const std::string& text, WPARAM bufferMax, LPARAM buffer)
{
    // With bufferMax 0 the unsigned bufferMax - 1 below would wrap to a huge count. The size
    // includes the terminator: "Button" into 4 bytes copies "But" and answers 3.
    if (buffer == 0 || bufferMax == 0) return 0;
    const std::size_t count = std::min<std::size_t>(text.size(), bufferMax - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.data(), count);
    reinterpret_cast<char*>(buffer)[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT SwapIcon(WindowRecord& record, WPARAM kind, LPARAM icon)
{
    // Any kind other than ICON_BIG goes to the small icon.
    HICON& slot = kind == ICON_BIG ? record.bigIcon : record.smallIcon;
    const HICON previous = slot;
    slot = HICON(static_cast<std::uint32_t>(icon));
    return static_cast<LRESULT>(previous.Id());
}

// F1: WM_HELP to the window, which a child passes on to its parent.
LRESULT SendHelp(WindowRecord& record)
{
    // Lives only as long as the send, so a WM_HELP handler must not keep the pointer.
    HELPINFO info;
    info.iCtrlId = record.controlId;
    info.hItemHandle = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(record.handle.Id()));
    return SendMessage(record.handle, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

LRESULT PassToParent(const WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Climbs one level per send: a parent that leaves the message to DefWindowProc passes it on in
    // turn, until a window that is no child answers 0.
    return record.IsChild() ? SendMessage(record.parent, message, wParam, lParam) : 0;
}

// The window whose message SendMessage is handing to its procedure on this thread. SendMessage
// holds the record for the call, so that the procedure's DefWindowProc of the same window reads
// it without looking the handle up again, while the window is still in the table.
__attribute__((tls_model("initial-exec"))) thread_local WindowRecord* messageWindow = nullptr;

// Sends nest: when a handler of A sends to B, messageWindow is B during that call and A again
// afterwards. The destructor restores it also when the procedure throws.
class MessageWindow {
public:
    explicit MessageWindow(WindowRecord& record) : previous_(messageWindow) { messageWindow = &record; }
    ~MessageWindow() { messageWindow = previous_; }
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

private:
    WindowRecord* previous_;
};

// The record of the window whose message is being handed over, when it is this window's.
WindowRecord* MessageWindowRecord(HWND window)
{
    WindowRecord* record = messageWindow;
    // A procedure may call DefWindowProc for another window, or after its own has left the table;
    // both cases need the ordinary lookup.
    if (record == nullptr || record->handle != window || record->removed.load(std::memory_order_acquire)) return nullptr;
    return record;
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Holds a looked-up record until the switch is done; a record taken from messageWindow is held
    // by SendMessage instead.
    RecordPtr found;
    WindowRecord* record = MessageWindowRecord(window);
    if (record == nullptr) {
        found = platform::ui::FindWindowRecord(window);
        record = found.get();
    }
    if (record == nullptr) return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
        record->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: return CopyText(record->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    case WM_SETICON: return SwapIcon(*record, wParam, lParam);
    case WM_GETICON: return static_cast<LRESULT>((wParam == ICON_BIG ? record->bigIcon : record->smallIcon).Id());
    case WM_CLOSE: DestroyWindow(window); return 0;
    // The low four bits are masked off before comparing: 0xF063 & 0xFFF0 is 0xF060, the value of
    // SC_CLOSE.
    case WM_SYSCOMMAND: return (wParam & 0xFFF0) == SC_CLOSE ? SendMessage(window, WM_CLOSE, 0, 0) : 0;
    // Drops the pending paint request, which counts as having painted the window.
    case WM_PAINT: record->invalid.reset(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_KEYDOWN: return wParam == VK_F1 ? SendHelp(*record) : 0;
    case WM_HELP:
    case WM_CONTEXTMENU: return PassToParent(*record, message, wParam, lParam);
    default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (procedure == nullptr) return 0;
    // A direct call with no catch of its own: an exception travels up to the SendMessage that
    // delivered the message, if there is one.
    return procedure(window, message, wParam, lParam);
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Holds the record for the whole call, so a procedure that destroys its own window does not
    // pull the record away from under this function.
    const platform::ui::HeldRecord record(window);
    if (!record) return 0;
    try {
        const MessageWindow handing(*record);
        return record->proc(window, message, wParam, lParam);
    } catch (...) {
        // An exception ends here and counts as the answer 0, which means refusal for WM_NCCREATE
        // but consent for WM_CREATE.
        platform::ui::RecordUiFailure("a window procedure threw on message " + std::to_string(message));
        return 0;
    }
}

LONG_PTR GetWindowLongPtr(HWND window, int index)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(record->style);
    case GWL_EXSTYLE: return static_cast<LONG>(record->exStyle);
    case GWL_ID: return record->controlId;
    case GWL_USERDATA: return record->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(record->instance);
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return 0;
    // Read before the switch overwrites the field, since the old value is the answer.
    const LONG_PTR previous = GetWindowLongPtr(window, index);
    switch (index) {
    case GWL_STYLE: record->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID:
        record->controlId = static_cast<int>(value);
        if (RecordPtr parent = platform::ui::WindowTable::Instance().Peek(record->parent)) parent->childIds.Invalidate();
        break;
    case GWL_USERDATA: record->userData = value; break;
    case GWLP_WNDPROC:
        // A null procedure is refused and the old one stays, because SendMessage calls proc
        // without testing it.
        if (value == 0) return 0;
        record->proc = reinterpret_cast<WNDPROC>(value);
        break;
    default: return 0;
    }
    return previous;
}

LONG GetWindowLong(HWND window, int index) { return static_cast<LONG>(GetWindowLongPtr(window, index)); }

LONG SetWindowLong(HWND window, int index, LONG value)
{
    return static_cast<LONG>(SetWindowLongPtr(window, index, value));
}

// SendMessage finds the window once; an unknown handle sets ERROR_INVALID_WINDOW_HANDLE there.
BOOL SetWindowText(HWND window, LPCSTR text)
{
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowText(HWND window, LPSTR buffer, int bufferMax)
{
    if (buffer == nullptr || bufferMax <= 0) return 0;
    // Emptied first, so the caller has a terminated string even when the window is unknown or its
    // procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(bufferMax), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

int GetClassName(HWND window, LPSTR buffer, int bufferMax)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || buffer == nullptr || bufferMax <= 0) return 0;
    return static_cast<int>(CopyText(record->className, static_cast<WPARAM>(bufferMax), reinterpret_cast<LPARAM>(buffer)));
}
