// The icon menu's message handlers.
#include "common/moduleui/micm.h"

#include "common/moduleui/micm_click.h"
#include "common/moduleui/micm_keys.h"

namespace moduleui {
namespace {

// The macros keep the sign of each half, as client coordinates can be negative, for instance left
// of or above the control.
POINT MousePoint(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

std::optional<MIcmArrow> ArrowOfKey(UINT key)
{
    switch (key) {
    case VK_LEFT: return MIcmArrow::kLeft;
    case VK_UP: return MIcmArrow::kUp;
    case VK_RIGHT: return MIcmArrow::kRight;
    case VK_DOWN: return MIcmArrow::kDown;
    default: return std::nullopt;
    }
}

}  // namespace

// Messages whose case breaks are handled here and then passed on to CWnd::WindowProc; painting,
// the left press and the three ICM_ messages end here with their own result.
LRESULT MIcm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(MousePoint(lParam));
        return 0;  // not passed on
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk();
        break;
    case WM_KEYDOWN:
        // The low word of a key message's lParam is its repeat count, so a held arrow key can move
        // several steps in one message.
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)));
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocusChange(message == WM_SETFOCUS);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(MousePoint(lParam));
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(MousePoint(lParam));
        break;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        break;
    case WM_GETDLGCODE:
        // Without DLGC_WANTARROWS the dialog would use the arrow keys to move between its
        // controls, and OnKeyDown would not get them.
        return CWnd::WindowProc(message, wParam, lParam) | DLGC_WANTARROWS;
    case ICM_SELECTITEM:
    case ICM_ENABLEITEM:
    case ICM_SETITEMS:
        return OnStateMessage(message, wParam, lParam);
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void MIcm::OnPaint()
{
    MIcmPaintInput input;
    input.total = total_;
    GetClientRect(&input.client);
    input.hasFocus = hasFocus_;
    input.frame = frame_;
    lastPainting_ = PaintIcm(items_, input);
    ++paintCount_;
    // Clears the update region. No BeginPaint does it here, and a region left invalid would bring
    // WM_PAINT again and again.
    ValidateRect(nullptr);
}

void MIcm::OnLButtonDown(POINT point)
{
    lastMouse_ = point;
    // Clicks and arrow keys take the same way: a function works out the effect from the items, and
    // Apply receives it.
    Apply(ClickAt(items_, point.x, point.y));
}

void MIcm::OnLButtonDblClk()
{
    const int item = DoubleClickItem(items_);
    // Posted and not sent, so the parent handles it after this handler has returned. A negative
    // item means there is nothing to report.
    if (item >= 0) ::PostMessage(::GetParent(m_hWnd), ICM_NOTIFY_DBLCLK, controlId_, item);
}

void MIcm::OnKeyDown(UINT key, int repeat)
{
    if (const auto arrow = ArrowOfKey(key)) Apply(MoveByArrow(items_, *arrow, repeat));
}

// Only a single-choice control names its focus item on the status line.
void MIcm::OnFocusChange(bool gained)
{
    hasFocus_ = gained;
    Invalidate(TRUE);
    // Losing the focus, or having another style, passes -1 in place of an item.
    ShowStatusText(gained && items_.Style() == ICM_STYLE_SINGLE ? items_.Focus() : -1);
}

void MIcm::OnMouseMove(POINT point)
{
    lastMouse_ = point;
    EnsureToolTip();
    // The tool tip's area is the single pixel under the pointer and moves with it: at (10, 20) it
    // is {10, 20, 11, 21}.
    if (toolTip_.created) toolTip_.rect = RECT{point.x, point.y, point.x + 1, point.y + 1};
}

void MIcm::OnLButtonUp(POINT point)
{
    lastMouse_ = point;
    EnsureToolTip();
    toolTip_.active = toolTip_.created;
}

// Hiding changes nothing.
void MIcm::OnShowWindow(bool show)
{
    if (!show) return;
    EnsureToolTip();
    toolTip_.active = toolTip_.created;
}

// Answers 1 to ICM_SETITEMS, 0 to an index outside the items, and otherwise what SelectItem or
// EnableItem returns.
LRESULT MIcm::OnStateMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ICM_SETITEMS) {
        items_.SetItems(static_cast<int>(wParam), static_cast<std::uint32_t>(lParam));
        return 1;
    }
    // The comparison is unsigned, so a negative index turns into a huge one and is refused too. It
    // must come before the cast to SHORT, which would make item 0 of 65536.
    if (wParam >= static_cast<WPARAM>(items_.Count())) return 0;
    const auto item = static_cast<SHORT>(wParam);
    const WORD state = LOWORD(static_cast<std::uintptr_t>(lParam));
    return static_cast<LRESULT>(message == ICM_SELECTITEM ? SelectItem(item, state) : EnableItem(item, state));
}

}  // namespace moduleui
