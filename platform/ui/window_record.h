// One window of the table: what Win32 keeps for a window, plus the state of its control class.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/child_index.h"
#include "platform/ui/window_api.h"

class CWnd;

namespace platform::ui {

// State of a control class (edit, button, combo box, ...), kept by its window.
struct ControlData {
    virtual ~ControlData() = default;
};

struct WindowRecord {
    HWND handle;
    std::string className;
    WNDPROC classProc = nullptr;
    WNDPROC proc = nullptr;  // current procedure (the class's, or a subclass's)
    HINSTANCE instance = nullptr;
    HWND parent;  // WS_CHILD windows
    HWND owner;   // top-level windows
    DWORD style = 0;
    DWORD exStyle = 0;
    int controlId = 0;
    std::string text;
    RECT rect;  // in the parent's client coordinates; screen coordinates for top-level windows
    std::vector<HWND> children;  // creation order, which is the tab order
    ChildIndex childIds;         // invalidated at every change of children or of their ids
    CWnd* attached = nullptr;
    std::unique_ptr<CWnd> temporary;  // answers FromHandle when nothing is attached
    LONG_PTR userData = 0;
    HICON bigIcon;
    HICON smallIcon;
    std::optional<RECT> invalid;
    bool destroying = false;
    std::atomic<bool> removed = false;  // taken out of the window table: its handle finds nothing
    std::unique_ptr<ControlData> data;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    HWND Up() const { return IsChild() ? parent : HWND(); }
};

using RecordPtr = std::shared_ptr<WindowRecord>;

}  // namespace platform::ui
