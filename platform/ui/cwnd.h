// CWnd: the MFC window object. A CWnd is attached to a window by subclassing: the window's
// messages then go to WindowProc, whose default dispatch calls the virtual handlers
// (OnCommand, OnNotify, ...) and passes everything else to DefWindowProc, the window's
// procedure before subclassing. A derived class handles a message by overriding WindowProc
// (or a handler) and calling the base for the rest: that is its message map.
#pragma once

#include "platform/text/cstring.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/mfc_geometry.h"

class CDataExchange;
namespace platform::ui {
struct CwndAccess;
}

class CWnd {
public:
    CWnd();
    // Destroys a window still attached (after detaching it, so no virtual of a derived
    // class runs from here).
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to the window, else a temporary object kept by the window until
    // it is destroyed; null for a null or dead handle.
    static CWnd* FromHandle(HWND window);
    // The window of a pointer that may be null.
    static HWND SafeHwnd(const CWnd* window) { return window != nullptr ? window->m_hWnd : HWND(); }
    // The object attached to the window; null when none is.
    static CWnd* FromHandlePermanent(HWND window);

    // Attach: this object answers for the window without taking its messages.
    BOOL Attach(HWND window);
    HWND Detach();
    // The window's messages go to this object's WindowProc from now on.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    virtual BOOL DestroyWindow();

    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* window) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetWindow(UINT relation) const;
    BOOL IsChild(const CWnd* window) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

    void SetWindowText(LPCSTR text);
    int GetWindowText(LPSTR buffer, int bufferMax) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, LPSTR buffer, int bufferMax) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The checked button of firstId..lastId; 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Answers whether the style changed.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;

    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, UINT flags = 0);

    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
    // Nothing to show headless; kept for the callers' symmetry.
    void BeginWaitCursor() {}
    void EndWaitCursor() {}

    // Runs DoDataExchange; FALSE when an exchange failed (the failure ended the exchange).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* exchange);

    virtual BOOL IsFrameWnd() const { return FALSE; }
    // Input messages pass every PreTranslateMessage from the target up to its top-level window
    // before they are dispatched; TRUE stops them.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Calls of the message handlers ("the message map"); DefWindowProc for the rest.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND; FALSE when not handled (DefWindowProc then runs).
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY; FALSE when not handled.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The procedure the window had before it was subclassed.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window is gone and detached; a self-deleting window deletes itself here
    // (platform/ui/self_deleting.h).
    virtual void PostNcDestroy();

protected:
    virtual void OnDestroy() {}
    // Detaches the window and calls PostNcDestroy; this object may be gone afterwards.
    void OnNcDestroy();

private:
    friend struct platform::ui::CwndAccess;
    WNDPROC superProc_ = nullptr;
};
