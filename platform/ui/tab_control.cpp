// The SysTabControl32 class: tabs with a text and an item data each, side by side on one row,
// each 6 pixels a byte of text plus 12 wide and 20 high.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/control_messages.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

constexpr int kTabHeight = 20;

struct Tab {
    std::string text;
    LPARAM data = 0;
};

struct TabData : ControlData {
    std::vector<Tab> tabs;
    // -1 while no tab is selected, else an index into tabs. Inserting and deleting shift it so
    // that it stays on the same tab.
    int selection = -1;
};

// WPARAM is unsigned, so a negative index arrives as a huge value and fails this one comparison.
bool IsTabIndex(const TabData& data, WPARAM index) { return index < data.tabs.size(); }

// The left edge is the sum of the widths before it, so the cost grows with index. With tabs "ab"
// and "abcd" the second spans 24 to 60: 2 * 6 + 12, then 4 * 6 + 12 more. The index must be valid.
RECT TabRect(const TabData& data, std::size_t index)
{
    int left = 0;
    for (std::size_t i = 0; i < index; ++i) left += static_cast<int>(data.tabs[i].text.size()) * 6 + 12;
    return RECT{left, 0, left + static_cast<int>(data.tabs[index].text.size()) * 6 + 12, kTabHeight};
}

// Touches just the fields named in the mask, so TCM_SETITEM can change the text and keep the item
// data. A null text becomes an empty one.
void Fill(Tab& tab, const TCITEM& item)
{
    if ((item.mask & TCIF_TEXT) != 0) tab.text = item.pszText != nullptr ? item.pszText : "";
    if ((item.mask & TCIF_PARAM) != 0) tab.data = item.lParam;
}

LRESULT InsertTab(TabData& data, WPARAM index, LPARAM item)
{
    if (item == 0) return -1;
    Tab tab;
    Fill(tab, *reinterpret_cast<const TCITEM*>(item));
    // An index past the end appends.
    const std::size_t at = std::min<std::size_t>(index, data.tabs.size());
    data.tabs.insert(data.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
    // With no selection tab 0 becomes selected. A tab put at or before the selected one pushes it
    // right: selection 1 and an insert at 1 give 2.
    if (data.selection < 0) {
        data.selection = 0;
    } else if (data.selection >= static_cast<int>(at)) {
        ++data.selection;
    }
    return static_cast<LRESULT>(at);
}

LRESULT GetTab(const TabData& data, WPARAM index, LPARAM item)
{
    if (!IsTabIndex(data, index) || item == 0) return FALSE;
    auto& out = *reinterpret_cast<TCITEM*>(item);
    const Tab& tab = data.tabs[index];
    if ((out.mask & TCIF_TEXT) != 0 && out.pszText != nullptr && out.cchTextMax > 0) {
        // cchTextMax counts the terminator, so a size of 4 turns "General" into "Gen".
        const std::size_t count = std::min(tab.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, tab.text.data(), count);
        out.pszText[count] = '\0';
    }
    if ((out.mask & TCIF_PARAM) != 0) out.lParam = tab.data;
    return TRUE;
}

LRESULT DeleteTab(TabData& data, WPARAM index)
{
    if (!IsTabIndex(data, index)) return FALSE;
    data.tabs.erase(data.tabs.begin() + static_cast<std::ptrdiff_t>(index));
    // Deleting the selected tab leaves none selected; deleting one to its left moves the selection
    // down by one.
    if (data.selection == static_cast<int>(index)) {
        data.selection = -1;
    } else if (data.selection > static_cast<int>(index)) {
        --data.selection;
    }
    return TRUE;
}

// Changes the selection without telling the parent, unlike UserSelectTab. The result is the
// previous index, and -1 also when the index is bad.
LRESULT SelectTab(TabData& data, WPARAM index)
{
    if (!IsTabIndex(data, index)) return -1;
    const int previous = data.selection;
    data.selection = static_cast<int>(index);
    return previous;
}

int HitTest(const TabData& data, LPARAM point)
{
    const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    // PtInRect leaves out the right and bottom edges, so a point on the border of two tabs belongs
    // to the right one.
    for (std::size_t i = 0; i < data.tabs.size(); ++i) {
        const RECT rect = TabRect(data, i);
        if (PtInRect(&rect, at)) return static_cast<int>(i);
    }
    return -1;
}

LRESULT TabMessage(TabData& data, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(data.tabs.size());
    case TCM_INSERTITEM: return InsertTab(data, wParam, lParam);
    case TCM_GETITEM: return GetTab(data, wParam, lParam);
    case TCM_SETITEM:
        if (!IsTabIndex(data, wParam) || lParam == 0) return FALSE;
        Fill(data.tabs[wParam], *reinterpret_cast<const TCITEM*>(lParam));
        return TRUE;
    case TCM_DELETEITEM: return DeleteTab(data, wParam);
    case TCM_DELETEALLITEMS: data.tabs.clear(), data.selection = -1; return TRUE;
    case TCM_GETITEMRECT:
        if (!IsTabIndex(data, wParam) || lParam == 0) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = TabRect(data, wParam);
        return TRUE;
    case TCM_GETCURSEL: return data.selection;
    case TCM_SETCURSEL: return SelectTab(data, wParam);
    default: return 0;
    }
}

}  // namespace

bool UserSelectTab(HWND window, int index)
{
    auto* data = ControlDataOf<TabData>(window);
    if (data == nullptr || index < 0 || !IsTabIndex(*data, static_cast<WPARAM>(index))) return false;
    // Choosing the selected tab again succeeds without any notification.
    if (index == data->selection) return true;
    NMHDR changing;
    changing.code = TCN_SELCHANGING;
    if (NotifyParent(window, changing) != 0) return false;
    // The parent's handler has just run and may have destroyed the window or removed tabs, so the
    // data is looked up and the index tested again.
    data = ControlDataOf<TabData>(window);
    if (data == nullptr || !IsTabIndex(*data, static_cast<WPARAM>(index))) return false;
    // Set before TCN_SELCHANGE goes out, so that a handler asking for TCM_GETCURSEL gets the new
    // tab.
    data->selection = index;
    InvalidateRect(window, nullptr, TRUE);
    NMHDR changed;
    changed.code = TCN_SELCHANGE;
    NotifyParent(window, changed);
    return true;
}

LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    TabData& data = EnsureControlData<TabData>(*record);
    // A message in this range that TabMessage does not list answers 0 and does not reach
    // DefWindowProc.
    if (message >= TCM_FIRST && message <= TCM_SETCURSEL) return TabMessage(data, message, wParam, lParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
        const int hit = HitTest(data, lParam);
        if ((record->style & TCS_FOCUSNEVER) == 0) SetFocus(window);
        if (hit >= 0) UserSelectTab(window, hit);
        return 0;
    }
    case WM_KEYDOWN:
        // The arrows do not wrap: Left on tab 0 asks for -1, which UserSelectTab refuses, and the
        // key still counts as handled. Without a selection the key goes to DefWindowProc.
        if ((wParam == VK_LEFT || wParam == VK_RIGHT) && data.selection >= 0) {
            UserSelectTab(window, data.selection + (wParam == VK_RIGHT ? 1 : -1));
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
