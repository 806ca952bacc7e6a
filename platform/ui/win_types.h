// Window handles and message parameter types. Handles are 32-bit ids issued by platform/ui;
// message parameters are pointer-sized, so that a pointer travels in an LPARAM.
#pragma once

#include <cstdint>

#include "platform/com/types.h"
#include "platform/ui/handle_id.h"

using HWND = platform::ui::HandleId<struct HWND_Tag>;
using HICON = platform::ui::HandleId<struct HICON_Tag>;
static_assert(sizeof(HWND) == 4 && sizeof(HICON) == 4);

struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HMENU__;
using HMENU = HMENU__*;
using HANDLE = void*;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using COLORREF = DWORD;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr WORD LOWORD(std::uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD{low} | (DWORD{high} << 16); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
constexpr LRESULT MAKELRESULT(WORD low, WORD high) { return static_cast<LRESULT>(MAKELONG(low, high)); }
// Signed coordinates of a mouse message's LPARAM.
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(value))); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(value))); }

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return DWORD{r} | (DWORD{g} << 8) | (DWORD{b} << 16); }

namespace platform::ui {
// A window handle in a message parameter or a 32-bit long, and back.
constexpr LPARAM ToParam(HWND window) { return static_cast<LPARAM>(window.Id()); }
constexpr HWND HwndFromParam(std::uintptr_t value) { return HWND(static_cast<std::uint32_t>(value)); }
}  // namespace platform::ui

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
using LPMSG = MSG*;
