// CWnd: attachment, subclassing, creation and the default message dispatch.
#include "platform/ui/cwnd.h"

#include <string>

#include "platform/ui/data_exchange.h"
#include "platform/ui/data_exchange_failure.h"
#include "platform/ui/ui_records.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_create.h"
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

namespace platform::ui {

void CwndAccess::Hook(CWnd& window, WindowRecord& record)
{
    record.attached = &window;
    window.m_hWnd = record.handle;
    // Save the old procedure before replacing it. In the other order superProc_ would be Proc
    // itself and DefWindowProc would call back into WindowProc without end.
    window.superProc_ = record.proc;
    record.proc = &CwndAccess::Proc;
}

// The one procedure shared by all hooked windows: it finds the object through the window's record
// and hands the message to its virtual WindowProc.
LRESULT CwndAccess::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    if (!record) return 0;
    CWnd* object = record->attached;
    // Reached when a procedure installed over this one still forwards here after Detach. The
    // object and its superProc_ are gone then, so the class's procedure answers.
    if (object == nullptr) return CallWindowProc(record->classProc, window, message, wParam, lParam);
    try {
        return object->WindowProc(message, wParam, lParam);
    } catch (...) {
        // An exception ends here as a recorded failure and a 0 reply; it does not unwind through
        // the code that sent the message.
        RecordUiFailure("a window object threw on message " + std::to_string(message));
        return 0;
    }
}

}  // namespace platform::ui

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (!m_hWnd) return;
    const HWND window = m_hWnd;
    Detach();
    // An object joined with Attach does not receive WM_NCDESTROY, so its window may already be
    // gone.
    if (IsWindow(window)) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    if (!record) return nullptr;
    if (record->attached != nullptr) return record->attached;
    // The temporary object is made once per window and reused. It holds the handle but is not
    // entered in record->attached, so FromHandlePermanent does not answer it and messages do not
    // pass through it.
    if (!record->temporary) {
        record->temporary = std::make_unique<CWnd>();
        record->temporary->m_hWnd = window;
    }
    return record->temporary.get();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    return record ? record->attached : nullptr;
}

BOOL CWnd::Attach(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    // One object holds at most one window and a window at most one attached object. A null or dead
    // handle has no record and is refused as well.
    if (m_hWnd || !record || record->attached != nullptr) return FALSE;
    record->attached = this;
    m_hWnd = window;
    return TRUE;
}

// Detaching also gives the window back its procedure when this object subclassed it.
HWND CWnd::Detach()
{
    const HWND window = m_hWnd;
    if (RecordPtr record = WindowTable::Instance().Peek(window)) {
        // Restore only while Proc is still the current procedure; one installed later by someone
        // else stays in place. superProc_ is null after a plain Attach, which changed no
        // procedure.
        if (record->proc == &platform::ui::CwndAccess::Proc && superProc_ != nullptr) record->proc = superProc_;
        // A temporary object also has m_hWnd set; this test keeps it from cutting off the object
        // really attached.
        if (record->attached == this) record->attached = nullptr;
    }
    superProc_ = nullptr;
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    if (m_hWnd || !record || record->attached != nullptr) return FALSE;
    platform::ui::CwndAccess::Hook(*this, *record);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (parent == nullptr) return FALSE;
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param)
{
    if (m_hWnd) return FALSE;
    try {
        platform::ui::WindowCreation creation;
        creation.exStyle = exStyle;
        creation.className = className != nullptr ? className : platform::ui::kPlainWindowClass;
        creation.text = windowName != nullptr ? windowName : "";
        creation.style = style;
        creation.rect = rect;
        creation.parent = SafeHwnd(parent);
        creation.id = static_cast<int>(id);
        creation.param = param;
        return platform::ui::CreateWindowFrom(creation, this) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // WS_CHILD is added whatever the caller passes; a top-level window needs CreateEx.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    // m_hWnd is not cleared here: for a subclassed window OnNcDestroy does that during the call.
    // PostNcDestroy may delete this object too, so touch no member afterwards.
    return ::DestroyWindow(m_hWnd);
}

namespace {

// Control notifications to the window are dropped while its data is exchanged.
class NotifyLockout {
public:
    // Keeps the earlier lockout, so an UpdateData nested in another puts the outer window's
    // lockout back when it ends.
    explicit NotifyLockout(HWND window) : previous_(WindowTable::Instance().lockoutNotify)
    {
        WindowTable::Instance().lockoutNotify = window;
    }
    ~NotifyLockout() { WindowTable::Instance().lockoutNotify = previous_; }
    NotifyLockout(const NotifyLockout&) = delete;
    NotifyLockout& operator=(const NotifyLockout&) = delete;

private:
    HWND previous_;
};

}  // namespace

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // Set before the exchange because filling controls can raise notifications. The destructor
    // lifts it on every way out, including a throw.
    const NotifyLockout lockout(m_hWnd);
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const platform::ui::DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool lockedOut = WindowTable::Instance().lockoutNotify == m_hWnd;
    switch (message) {
    case WM_COMMAND:
        // lParam holds the control's handle. Menu and accelerator commands have 0 there and still
        // pass during an exchange.
        if (lParam != 0 && lockedOut) return 0;
        if (OnCommand(wParam, lParam)) return 0;
        break;
    case WM_NOTIFY: {
        if (lockedOut) return 0;
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result)) return result;
        break;
    }
    case WM_DESTROY: OnDestroy(); break;
    // Return at once: OnNcDestroy has already run DefWindowProc, and this object may be deleted.
    case WM_NCDESTROY: OnNcDestroy(); return 0;
    default: break;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // superProc_ is null for an object that did not subclass its window; the system default then
    // answers.
    if (superProc_ != nullptr) return CallWindowProc(superProc_, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy()
{
    // The order matters: DefWindowProc needs m_hWnd and superProc_, which Detach clears, and
    // PostNcDestroy comes last because it may delete this object.
    DefWindowProc(WM_NCDESTROY, 0, 0);
    Detach();
    PostNcDestroy();
}
