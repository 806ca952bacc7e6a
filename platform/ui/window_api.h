// The Win32 window functions. Windows live in a process-wide table under 32-bit ids that are
// not reused while the process runs: a destroyed or unknown handle answers nothing (0, FALSE
// or a null handle, with ERROR_INVALID_WINDOW_HANDLE). Messages are dispatched on the calling
// thread; the user interface runs on one thread.
#pragma once

#include "platform/dynlib/dynlib.h"
#include "platform/ui/geometry.h"
#include "platform/ui/messages.h"
#include "platform/ui/win_types.h"
#include "platform/ui/window_styles.h"

inline constexpr LONG ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr LONG ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr LONG ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr LONG ERROR_CLASS_DOES_NOT_EXIST = 1411;

inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_GLOBALCLASS = 0x4000;

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

// The record WM_NCCREATE and WM_CREATE carry in their LPARAM.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;  // a child's control id
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Classes: the system classes (Button, Edit, Static, ComboBox, msctls_updown32,
// SysTabControl32, #32770) always exist; names compare without case. A class registered by a
// module is found first for that module's instance, then by name alone.
BOOL RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass);
int GetClassName(HWND window, LPSTR buffer, int bufferMax);

// A child's id travels in menu as on Windows: reinterpret_cast<HMENU>(id).
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Destroys the owned windows, then the window and its children: WM_DESTROY parent first,
// WM_NCDESTROY children first.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; a pump dispatches it (platform/ui/message_queue.h).
BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HWND GetParent(HWND window);
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND window, UINT relation);
BOOL IsChild(HWND parent, HWND window);
inline constexpr UINT GA_PARENT = 1;
inline constexpr UINT GA_ROOT = 2;  // the top-level window above (itself when top-level)
inline constexpr UINT GA_ROOTOWNER = 3;
HWND GetAncestor(HWND window, UINT flags);

LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);

BOOL SetWindowText(HWND window, LPCSTR text);
int GetWindowText(HWND window, LPSTR buffer, int bufferMax);
int GetWindowTextLength(HWND window);

// Answers whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
// Visible when the window and all its parents have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);
// Answers whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Moving the focus sends WM_KILLFOCUS to the old and WM_SETFOCUS to the new window; a
// disabled or hidden window does not take it. Answers the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetActiveWindow();

// Client rectangles start at (0, 0); nothing has a non-client area headless, so the window
// rectangle is the client rectangle in screen coordinates.
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL ClientToScreen(HWND window, LPPOINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);

// Paint requests are kept per window until a pump or UpdateWindow sends WM_PAINT.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL UpdateWindow(HWND window);
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);

// Key state kept by the test driver: negative while the key is down.
SHORT GetKeyState(int virtualKey);
DWORD GetSysColor(int index);
