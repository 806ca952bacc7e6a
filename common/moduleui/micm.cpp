/*
 * Binds a dialog's placeholder window to the item model in items_, which holds the states,
 * rectangles and texts. Attach subclasses the placeholder and goes on to Init, which rebuilds the
 * items and fits the window to them; pictures and texts come after that, since a rebuild drops
 * them. Apply carries the effects of a user's choice out to the window, the parent and the main
 * frame's status line.
 */
#include "common/moduleui/micm.h"

#include <string_view>
#include <utility>

#include "platform/ui/cframewnd.h"
#include "platform/ui/cwinapp.h"

namespace moduleui {
namespace {

MIcmLayout LayoutOf(WORD count, WORD columns, WORD itemWidth, WORD itemHeight, WORD margin)
{
    return MIcmLayout{count, columns, itemWidth, itemHeight, margin};
}

// At most max bytes, cut before a UTF-8 continuation byte.
std::string CutToFit(std::string text, std::size_t max)
{
    if (text.size() <= max) return text;
    // With max 79 and a two-byte character on bytes 78 and 79, byte 79 is a continuation byte, so
    // end moves back to 78 and the whole character goes.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    text.resize(end);
    return text;
}

}  // namespace

BOOL MIcm::Attach(UINT controlId, CWnd* parent, WORD style, WORD count, WORD columns, WORD itemWidth,
                  WORD itemHeight, WORD margin, LPCSTR matrixText)
{
    const HWND placeholder = parent != nullptr ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(controlId)) : HWND();
    // A second Attach to the same placeholder only lays the items out anew. A control that already
    // holds another window is refused, and the failure leaves it without items.
    const bool attached = placeholder && m_hWnd == placeholder;
    if (!attached && (m_hWnd || !SubclassDlgItem(controlId, parent))) {
        items_.Rebuild(MIcmLayout{}, 0, {});
        return FALSE;
    }
    controlId_ = static_cast<WORD>(controlId);
    return Init(style, count, columns, itemWidth, itemHeight, margin, matrixText);
}

BOOL MIcm::Init(WORD style, WORD count, WORD columns, WORD itemWidth, WORD itemHeight, WORD margin,
                LPCSTR matrixText)
{
    items_.Rebuild(LayoutOf(count, columns, itemWidth, itemHeight, margin), style,
                   matrixText != nullptr ? std::string_view(matrixText) : std::string_view());
    // Read back from the items, not from the arguments: an invalid layout has been replaced there
    // by one without items.
    total_ = items_.Layout().TotalSize();
    ResizeToLayout();
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

MIcm& MIcm::SetValue(int frame)
{
    frame_ = frame != 0;
    return *this;
}

void MIcm::SetBitmaps(std::vector<HBITMAP> pairs) { items_.SetBitmaps(std::move(pairs)); }

void MIcm::SetItemBitmaps(HBITMAP normal, HBITMAP selected, SHORT item) { items_.SetItemBitmaps(normal, selected, item); }

// Repaints but posts no notice, so a parent that sets a state gets no ICM_NOTIFY_SELECT back for
// it.
DWORD MIcm::SelectItem(SHORT item, WORD state)
{
    const DWORD result = items_.SelectItem(item, state);
    if (items_.Has(item) && !items_.At(item).IsHidden()) RepaintItem(item);
    return result;
}

DWORD MIcm::EnableItem(SHORT item, WORD state)
{
    const DWORD result = items_.EnableItem(item, state);
    if (items_.Has(item) && !items_.At(item).IsHidden()) RepaintItem(item);
    return result;
}

void MIcm::SetItemHidden(SHORT item, BOOL hidden) { items_.SetItemHidden(item, hidden != FALSE); }

void MIcm::SetItemToolTip(SHORT item, LPCSTR text) { items_.SetToolTip(item, text != nullptr ? text : ""); }

void MIcm::SetStatusTexts(std::span<const CString> texts)
{
    std::vector<std::string> copies;
    copies.reserve(texts.size());
    for (const CString& text : texts) copies.push_back(text.Str());
    items_.SetStatusTexts(copies);
}

// The pointer goes into the item's own string and lasts until that text changes or the items are
// rebuilt.
LPCSTR MIcm::GetItemToolTip(SHORT item) const
{
    if (!items_.Has(item) || items_.At(item).toolTip.empty()) return nullptr;
    return items_.At(item).toolTip.c_str();
}

INT_PTR MIcm::OnToolHitTest(POINT point, MIcmToolInfo* info) const
{
    const int item = items_.HitTest(point.x, point.y);
    if (item < 0 || GetItemToolTip(static_cast<SHORT>(item)) == nullptr) return -1;
    if (info != nullptr) {
        info->window = m_hWnd;
        // The items share one tool id, so ToolTipRequestText later finds the text from lastMouse_.
        info->id = kToolId;
        info->rect = RECT{0, 0, 1, 1};
        info->flags |= kToolHitFlags;
        info->textByCallback = true;
    }
    return 1;
}

std::optional<std::string> MIcm::ToolTipRequestText(UINT_PTR toolId) const
{
    if (toolId != kToolId) return std::nullopt;
    const int item = items_.HitTest(lastMouse_.x, lastMouse_.y);
    const LPCSTR text = item >= 0 ? GetItemToolTip(static_cast<SHORT>(item)) : nullptr;
    // An empty text still counts as an answer; one byte of the buffer is left for the terminating
    // null.
    return CutToFit(text != nullptr ? text : "", kToolTipBuffer - 1);
}

void MIcm::SetLayoutState(UINT controlId, SIZE total)
{
    controlId_ = static_cast<WORD>(controlId);
    total_ = total;
}

void MIcm::Apply(const MIcmEffects& effects)
{
    for (int item : effects.repaints) RepaintItem(item);
    const HWND parent = ::GetParent(m_hWnd);
    // Posted, so the parent takes them from its message queue, not inside this call. Item 3 now
    // selected gives lParam 0x00010003.
    for (const MIcmNotice& notice : effects.notices) {
        ::PostMessage(parent, ICM_NOTIFY_SELECT, controlId_,
                      MAKELPARAM(static_cast<WORD>(notice.item), notice.selected ? 1 : 0));
    }
    if (effects.statusItem >= 0) ShowStatusText(effects.statusItem);
}

void MIcm::RepaintItem(int item)
{
    if (!m_hWnd || !items_.Has(item)) return;
    const RECT area = IcmRepaintRect(items_.At(item).rect);
    InvalidateRect(&area, TRUE);
}

// The main frame's status line; -1 shows an empty text.
void MIcm::ShowStatusText(int item) const
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !main->IsFrameWnd()) return;
    static_cast<CFrameWnd*>(main)->SetMessageText(items_.StatusText(item).c_str());
}

void MIcm::EnsureToolTip()
{
    // Without a window nothing is marked as created, so a later call can still do it.
    if (toolTip_.created || !m_hWnd) return;
    toolTip_.created = true;
    toolTip_.active = true;
    toolTip_.rect = RECT{1, 1, 3, 3};
}

void MIcm::ResizeToLayout()
{
    if (m_hWnd) SetWindowPos(nullptr, 0, 0, total_.cx, total_.cy, SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace moduleui
