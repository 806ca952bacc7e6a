/*
 * Keeps the process's application object and shows the message boxes that take their caption from
 * it. Both AfxMessageBox forms go through ShowFrameworkMessage, which adds owner and caption; the
 * form with a prompt id first looks its text up in a small table.
 */
#include "platform/ui/cwinapp.h"

#include <string>

#include "platform/ui/message_box.h"

namespace {

// The executable's file name without its directory and extension, as the default name.
CString ExecutableName()
{
    char path[4096] = {};
    GetModuleFileName(nullptr, path, sizeof path);
    std::string name = path;
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
    name = name.substr(name.find_last_of('/') + 1);
    // Only the last extension goes: "tool.v2.exe" becomes "tool.v2". A leading dot is part of the
    // name.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot != 0) name.resize(dot);
    return CString(name);
}

HWND FrameworkOwner()
{
    // A box opened from a dialog must be owned by that dialog, so the active window comes before
    // the main window.
    if (const HWND active = GetActiveWindow()) return active;
    return CWnd::SafeHwnd(AfxGetMainWnd());
}

}  // namespace

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    ::WinHelp(CWnd::SafeHwnd(m_pMainWnd), m_pszHelpFilePath, command, data);
}

void CWinApp::HtmlHelp(DWORD_PTR data, UINT command)
{
    ::HtmlHelp(CWnd::SafeHwnd(m_pMainWnd), m_pszHelpFilePath, command, data);
}

CWinApp* AfxGetApp()
{
    // Built on the first call, with the name already set before a caller can see the object.
    static CWinApp app = [] {
        CWinApp named;
        named.m_pszAppName = ExecutableName();
        return named;
    }();
    return &app;
}

CWnd* AfxGetMainWnd() { return AfxGetApp()->m_pMainWnd; }

int AfxMessageBox(LPCSTR text, UINT type, UINT)
{
    try {
        return platform::ui::ShowFrameworkMessage(0, text != nullptr ? text : "", type);
    } catch (...) {
        // 0 is no button's id, so a caller can tell a failed box from an answer.
        return 0;
    }
}

int AfxMessageBox(UINT promptId, UINT type, UINT)
{
    try {
        return platform::ui::ShowFrameworkMessage(promptId, platform::ui::FrameworkString(promptId), type);
    } catch (...) {
        return 0;
    }
}

namespace platform::ui {

int ShowFrameworkMessage(UINT promptId, const std::string& text, UINT type)
{
    return ShowMessageBox(FrameworkOwner(), text, AfxGetApp()->m_pszAppName.Str(), type, promptId);
}

std::string FrameworkString(UINT promptId)
{
    struct Entry {
        UINT id;
        const char* text;
    };
    static constexpr Entry kStrings[] = {
        {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Help could not be started."},
        {AFX_IDP_PARSE_INT, "Enter an integer."},
        {AFX_IDP_PARSE_REAL, "Enter a number."},
        {AFX_IDP_PARSE_UINT, "Enter a positive integer."},
    };
    for (const Entry& entry : kStrings) {
        if (entry.id == promptId) return entry.text;
    }
    // Range and length prompts have no entry: their text carries limits and is built by the DDV_
    // functions.
    return {};
}

}  // namespace platform::ui
