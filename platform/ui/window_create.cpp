/*
 * Creates windows and takes them down again. Creation finds the class, fills a record, enters it
 * in the window table, links it to its parent and only then sends WM_NCCREATE and WM_CREATE,
 * either of which can refuse. Destruction marks the record, destroys owned windows, releases
 * capture and focus, then walks the child tree and drops each record from the table after its last
 * message. Handlers may destroy windows during these messages, so handles are checked again
 * afterwards.
 */
#include "platform/ui/window_create.h"

#include <algorithm>

#include "platform/ui/cwnd.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

inline constexpr LONG ERROR_TLW_WITH_WSCHILD = 1406;

std::shared_ptr<WindowRecord> NewRecord(const WindowCreation& creation, const WindowClass& windowClass)
{
    auto record = std::make_shared<WindowRecord>();
    // Takes the class's own spelling, unless the caller allows placeholders and the class is not a
    // system one; then the requested spelling is kept.
    record->className = windowClass.system || !creation.placeholderForUnknownClass ? windowClass.name
                                                                                    : creation.className;
    record->classProc = windowClass.proc;
    record->proc = windowClass.proc;
    record->instance = creation.instance;
    record->style = creation.style;
    record->exStyle = creation.exStyle;
    record->text = creation.text;
    record->rect = creation.rect;
    if (record->IsChild()) {
        record->parent = creation.parent;
        record->controlId = creation.id;
    } else if (creation.parent) {
        // A window that is not a child gets an owner instead of a parent: the top-level window
        // above the given one. A popup created from a button is thus owned by the dialog that
        // holds the button.
        record->owner = GetAncestor(creation.parent, GA_ROOT);
    }
    return record;
}

std::optional<WindowClass> ClassFor(const WindowCreation& creation)
{
    if (auto found = FindWindowClass(creation.className, creation.instance)) return found;
    if (creation.placeholderForUnknownClass) {
        // The dereference relies on kPlainWindowClass being in the system list. The result is a
        // copy, so renaming it leaves that list alone.
        WindowClass placeholder = *FindWindowClass(kPlainWindowClass, nullptr);
        placeholder.name = creation.className;
        placeholder.system = false;
        return placeholder;
    }
    return std::nullopt;
}

bool SendCreation(const WindowRecord& record, const WindowCreation& creation)
{
    // This structure lives on the stack and its strings belong to creation and record, so a
    // handler must copy what it wants to keep.
    CREATESTRUCT create;
    create.lpCreateParams = creation.param;
    create.hInstance = creation.instance;
    create.hMenu = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(creation.id));
    create.hwndParent = creation.parent;
    create.x = creation.rect.left;
    create.y = creation.rect.top;
    create.cx = creation.rect.right - creation.rect.left;
    create.cy = creation.rect.bottom - creation.rect.top;
    create.style = static_cast<LONG>(creation.style);
    create.lpszName = creation.text.c_str();
    create.lpszClass = record.className.c_str();
    create.dwExStyle = creation.exStyle;
    const HWND window = record.handle;
    const LPARAM param = reinterpret_cast<LPARAM>(&create);
    // Zero refuses WM_NCCREATE and -1 refuses WM_CREATE. A handler may also destroy the window and
    // still answer success, hence the IsWindow checks.
    if (SendMessage(window, WM_NCCREATE, 0, param) == 0 || !IsWindow(window)) return false;
    return SendMessage(window, WM_CREATE, 0, param) != -1 && IsWindow(window);
}

}  // namespace

HWND CreateWindowFrom(const WindowCreation& creation, CWnd* attach)
{
    const auto windowClass = ClassFor(creation);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    RecordPtr parent = WindowTable::Instance().Peek(creation.parent);
    if ((creation.style & WS_CHILD) != 0 && !parent) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    RecordPtr record = WindowTable::Instance().Add(NewRecord(creation, *windowClass));
    if (record->IsChild()) {
        // Linked before the creation messages, so a handler already finds the window among its
        // parent's children. childIds has to be invalidated when the children or a control id
        // change.
        parent->children.push_back(record->handle);
        parent->childIds.Invalidate();
    }
    if (attach != nullptr) CwndAccess::Hook(*attach, *record);
    if (!SendCreation(*record, creation)) {
        DestroyWindow(record->handle);
        // Set after DestroyWindow, which may change the last error itself.
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return record->handle;
}

}  // namespace platform::ui

namespace {

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

// Runs while the tree is still whole, so that the window losing capture or focus can still receive
// its message.
void ReleaseInput(HWND window)
{
    WindowTable& table = WindowTable::Instance();
    if (table.capture && platform::ui::IsInSubtree(window, table.capture)) ReleaseCapture();
    if (table.focus && platform::ui::IsInSubtree(window, table.focus)) SetFocus(nullptr);
}

void Unlink(const RecordPtr& record)
{
    if (RecordPtr parent = WindowTable::Instance().Peek(record->parent); parent && record->IsChild()) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), record->handle), siblings.end());
        parent->childIds.Invalidate();
    }
    WindowTable::Instance().Remove(record->handle);
}

// WM_DESTROY parent first, WM_NCDESTROY children first.
void DestroyTree(const RecordPtr& record)
{
    record->destroying = true;
    SendMessage(record->handle, WM_DESTROY, 0, 0);
    // A copy, because each destroyed child erases itself from record->children in Unlink. For a
    // parent P with children A and B the order is WM_DESTROY P, WM_DESTROY A, WM_NCDESTROY A,
    // WM_DESTROY B, WM_NCDESTROY B, WM_NCDESTROY P.
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        if (RecordPtr childRecord = WindowTable::Instance().Peek(child); childRecord && !childRecord->destroying) {
            DestroyTree(childRecord);
        }
    }
    SendMessage(record->handle, WM_NCDESTROY, 0, 0);
    Unlink(record);
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    try {
        platform::ui::WindowCreation creation;
        creation.exStyle = exStyle;
        creation.className = className != nullptr ? className : "";
        creation.text = windowName != nullptr ? windowName : "";
        creation.style = style;
        // Position and size become edges: x 10 with width 100 gives left 10 and right 110.
        creation.rect = RECT{x, y, x + width, y + height};
        creation.parent = parent;
        creation.id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
        creation.instance = instance;
        creation.param = param;
        return platform::ui::CreateWindowFrom(creation, nullptr);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

BOOL DestroyWindow(HWND window)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || record->destroying) return FALSE;
    // Set before any message goes out, so a handler that calls DestroyWindow on the same window
    // gets FALSE instead of starting over. The local record pointer keeps the data alive after
    // Unlink has dropped it from the table.
    record->destroying = true;
    try {
        for (HWND owned : WindowTable::Instance().OwnedBy(window)) DestroyWindow(owned);
        ReleaseInput(window);
        DestroyTree(record);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

BOOL IsWindow(HWND window) { return WindowTable::Instance().Peek(window) != nullptr; }
