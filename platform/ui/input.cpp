/*
 * Offers an input message to the window objects from its target upwards, then to dialog keyboard
 * handling, and sends it to the target only if nobody has taken it. It also keeps the per-thread
 * key table that GetKeyState reads.
 */
#include "platform/ui/input.h"

#include <map>

#include "platform/ui/cwnd.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

// Key state is the calling thread's, as each thread's input queue keeps it.
std::map<int, bool>& KeysDown()
{
    thread_local std::map<int, bool> keys;
    return keys;
}

bool PreTranslate(MSG& message)
{
    for (HWND window = message.hwnd; window; window = GetAncestor(window, GA_PARENT)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(&message)) return true;
        // A handler may destroy the window and still return false; the message then counts as
        // handled, since there is no window left to climb from or send to.
        if (!IsWindow(window)) return true;
    }
    return false;
}

bool IsPlainDialog(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    return record && record->className == WC_DIALOG && record->attached == nullptr;
}

}  // namespace

bool IsInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

void DeliverInput(MSG message)
{
    if (PreTranslate(message)) return;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (IsPlainDialog(root) && IsDialogMessage(root, &message)) return;
    SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}

void SetKeyDown(int virtualKey, bool down) { KeysDown()[virtualKey] = down; }

}  // namespace platform::ui

SHORT GetKeyState(int virtualKey)
{
    const auto& keys = platform::ui::KeysDown();
    const auto found = keys.find(virtualKey);
    // 0x8000 is the sign bit of a SHORT, so a pressed key reads as negative; the low toggle bit is
    // never set.
    return found != keys.end() && found->second ? static_cast<SHORT>(0x8000) : SHORT{0};
}
