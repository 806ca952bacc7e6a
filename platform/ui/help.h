// Help calls. Nothing is opened headless: every call is recorded with its file, command and
// context (platform/ui/ui_records.h).
#pragma once

#include "platform/ui/geometry.h"
#include "platform/ui/win_types.h"

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FINDER = 0x000B;
inline constexpr UINT HELP_WM_HELP = 0x000C;
inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
inline constexpr UINT HH_HELP_CONTEXT = 0x000F;
inline constexpr UINT HH_CLOSE_ALL = 0x0012;

inline constexpr int HELPINFO_WINDOW = 0x0001;
inline constexpr int HELPINFO_MENUITEM = 0x0002;

// The record WM_HELP carries in its LPARAM.
struct HELPINFO {
    UINT cbSize = sizeof(HELPINFO);
    int iContextType = HELPINFO_WINDOW;
    int iCtrlId = 0;
    HANDLE hItemHandle = nullptr;
    DWORD_PTR dwContextId = 0;
    POINT MousePos;
};
using LPHELPINFO = HELPINFO*;

// Answers a help window (a nonzero handle) or null when help is not available
// (platform::ui::SetHelpAvailable).
HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
BOOL WinHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
