// Creation of windows, shared by CreateWindowEx, the dialog builder and CWnd::CreateEx.
#pragma once

#include <string>

#include "platform/ui/window_record.h"

namespace platform::ui {

struct WindowCreation {
    DWORD exStyle = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    RECT rect;  // in the parent's client coordinates, or the screen's
    HWND parent;
    int id = 0;
    HINSTANCE instance = nullptr;
    void* param = nullptr;
    // A dialog's control of an unknown class becomes a plain window that keeps the class name,
    // for a module class to subclass.
    bool placeholderForUnknownClass = false;
};

// attach (may be null) is subclassed before the first message, as MFC's creation hook does.
// Null (with the last error set) when the class is unknown, a child has no parent, or
// WM_NCCREATE or WM_CREATE refused.
HWND CreateWindowFrom(const WindowCreation& creation, CWnd* attach);

// The CWnd side of subclassing, for the window layer.
struct CwndAccess {
    static void Hook(CWnd& window, WindowRecord& record);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace platform::ui
