#include "platform/ui/help.h"

#include "platform/ui/scripted_user.h"

namespace {

// Help opens no window headless; a successful call answers this handle of no window.
const HWND kHelpWindow(0xFFFFFFFFu);

bool Record(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    const bool opened = platform::ui::HelpAvailable();
    try {
        platform::ui::RecordHelpCall({caller, file != nullptr ? file : "", command, data, opened});
    } catch (...) {
        return false;
    }
    return opened;
}

}  // namespace

HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    return Record(caller, file, command, data) ? kHelpWindow : HWND();
}

BOOL WinHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    return Record(caller, file, command, data) ? TRUE : FALSE;
}
