/*
 * Builds the "iconmenu" window class on top of the system edit class and puts a control object
 * behind each of its windows. IconMenuProc sees a window's first message, subclasses the window
 * and hands that message to the new procedure. On WM_NCCREATE the object reads the layout from the
 * window text, resizes the window and fills its items. What the control leaves to default handling
 * ends in the edit procedure. The class must be registered before such a window can be created.
 */
#include "common/moduleui/micm_text_control.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/moduleui/micm_text_layout.h"
#include "common/moduleui/module_ui_identity.h"
#include "platform/ui/self_deleting.h"

namespace moduleui {
namespace {

constexpr DWORD kEditStyleBits = 0x000B;
constexpr const char* kEditClass = "edit";

WNDPROC EditProcedure()
{
    WNDCLASS edit;
    return GetClassInfo(nullptr, kEditClass, &edit) ? edit.lpfnWndProc : nullptr;
}

HINSTANCE ThisModule() { return GetModuleHandle(GetModuleDllName()); }

// The first message of a new window attaches a control object to it; the window owns the
// object from then on and deletes it after WM_NCDESTROY.
LRESULT IconMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC editProc = EditProcedure();
    if (editProc == nullptr) return 0;
    // A window that already has an object gets no second one; its message goes to the edit
    // procedure.
    if (CWnd::FromHandlePermanent(window) != nullptr) return CallWindowProc(editProc, window, message, wParam, lParam);
    auto control = std::make_unique<platform::ui::SelfDeleting<MIcmExported>>(editProc);
    if (!control->SubclassWindow(window)) return CallWindowProc(editProc, window, message, wParam, lParam);
    // Given up only once subclassing has succeeded; until then the unique_ptr deletes the object
    // on the failure path.
    control.release();
    // Read again because SubclassWindow has changed it: the message in hand must reach the new
    // object too, or it would miss it.
    const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(window, GWLP_WNDPROC));
    return CallWindowProc(proc, window, message, wParam, lParam);
}

}  // namespace

BOOL RegisterIconMenuClass()
{
    const HINSTANCE module = ThisModule();
    WNDCLASS existing;
    // A second call registers nothing and only tells whether the existing class uses this
    // procedure.
    if (GetClassInfo(module, kIconMenuClass, &existing)) return existing.lpfnWndProc == &IconMenuProc ? TRUE : FALSE;
    WNDCLASS iconMenu;
    // Starting from the edit class's own data keeps fields such as its extra window bytes, which
    // the edit procedure below depends on.
    if (!GetClassInfo(nullptr, kEditClass, &iconMenu)) return FALSE;
    iconMenu.lpfnWndProc = &IconMenuProc;
    iconMenu.hInstance = module;
    iconMenu.lpszClassName = kIconMenuClass;
    // Win32 takes a system colour index plus one in place of a brush handle.
    iconMenu.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    return RegisterClass(&iconMenu);
}

LRESULT MIcmExported::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Runs before the base class sees the message, so that style, size and items are already set
    // when it is passed on.
    if (message == WM_NCCREATE && lParam != 0) OnNcCreate(*reinterpret_cast<CREATESTRUCT*>(lParam));
    return MIcm::WindowProc(message, wParam, lParam);
}

LRESULT MIcmExported::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProc(editProc_, m_hWnd, message, wParam, lParam);
}

void MIcmExported::OnNcCreate(CREATESTRUCT& create)
{
    // The low word carries the icon menu's style flags and has to be read before create.style is
    // overwritten below.
    const auto style = LOWORD(static_cast<std::uint32_t>(create.style));
    // For a child window the menu field holds the control id.
    const auto controlId = static_cast<UINT>(reinterpret_cast<std::intptr_t>(create.hMenu));
    // Keeps the high word and replaces the low one: 0x50010003 becomes 0x5001000B.
    const auto windowStyle = (static_cast<DWORD>(create.style) & 0xFFFF0000u) | kEditStyleBits;
    create.style = static_cast<LONG>(windowStyle);
    SetWindowLong(m_hWnd, GWL_STYLE, create.style);

    const MIcmTextLayout parsed =
        ParseIcmLayoutText(create.lpszName != nullptr ? std::string_view(create.lpszName) : std::string_view(), style);
    // A window without text gets no items and a size of twice the margin, 12 by 12 pixels.
    const SIZE total = parsed.layout.TextControlSize();
    create.cx = total.cx;
    create.cy = total.cy;
    MoveWindow(create.x, create.y, total.cx, total.cy, TRUE);
    ApplyIcmTextLayout(MutableItems(), parsed, style);
    SetLayoutState(controlId, total);
}

}  // namespace moduleui
