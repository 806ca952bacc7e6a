// Window classes: the system classes and those a module registers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/window_api.h"

namespace platform::ui {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    UINT style = 0;
    HBRUSH background = nullptr;
    bool system = false;
};

// A module's class for its instance first, then a system class, then any class of that name.
std::optional<WindowClass> FindWindowClass(std::string_view name, HINSTANCE instance);

// Window class names compare without regard to ASCII case.
bool SameClassName(std::string_view a, std::string_view b);

// The procedures of the system classes.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A user's spin by steps arrow clicks (negative: down).
void SpinUpDown(HWND window, int steps);
// A user's choice of a tab: TCN_SELCHANGING (the parent may refuse), then TCN_SELCHANGE.
bool UserSelectTab(HWND window, int index);

inline constexpr const char* kPlainWindowClass = "AfxWnd";

}  // namespace platform::ui
