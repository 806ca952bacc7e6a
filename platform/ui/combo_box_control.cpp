// The ComboBox class: a list of strings, each with a pointer-sized item data, and a selection.
// The window text is the selected entry's (a drop-down combo's edit text may differ). Only a
// user's choice notifies (CBN_SELCHANGE); CB_SETCURSEL does not.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/control_messages.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

struct Entry {
    std::string text;
    LPARAM data = 0;
};

// selection is CB_ERR or a valid index into entries. Whatever adds or removes entries must adjust
// it, since ShowSelection indexes with it unchecked.
struct ComboData : ControlData {
    std::vector<Entry> entries;
    int selection = CB_ERR;
};

// Folds A to Z only, independent of the locale; other bytes compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareNoCase(const std::string& a, const std::string& b)
{
    const auto less = [](char x, char y) { return Lower(x) < Lower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return -1;
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less) ? 1 : 0;
}

// The size test comes first, so a longer prefix never matches; an empty prefix matches every
// entry.
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return prefix.size() <= text.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// The index is unsigned, so -1 arrives as a huge number and this one comparison rejects it too.
bool IsValid(const ComboData& data, WPARAM index) { return index < data.entries.size(); }

void ShowSelection(WindowRecord& record, const ComboData& data)
{
    record.text = data.selection >= 0 ? data.entries[static_cast<std::size_t>(data.selection)].text : "";
    InvalidateRect(record.handle, nullptr, TRUE);
}

// Answers the position of the new entry. CB_ADDSTRING appends, or finds the sorted place under
// CBS_SORT; CB_INSERTSTRING uses the given index and ignores the sort style. An index of -1 or one
// equal to the count appends, a larger one fails.
LRESULT Insert(WindowRecord& record, ComboData& data, WPARAM index, LPARAM text, bool add)
{
    Entry entry{text != 0 ? reinterpret_cast<const char*>(text) : ""};
    std::size_t at = data.entries.size();
    if (add && (record.style & CBS_SORT) != 0) {
        // The binary search relies on entries being in CompareNoCase order. Adding "banana" to
        // "apple", "Cherry" gives 1; an equal text goes after those already there.
        at = static_cast<std::size_t>(std::upper_bound(data.entries.begin(), data.entries.end(), entry,
                                                       [](const Entry& a, const Entry& b) {
                                                           return CompareNoCase(a.text, b.text) < 0;
                                                       }) -
                                      data.entries.begin());
    } else if (!add && static_cast<int>(index) != -1) {
        if (index > data.entries.size()) return CB_ERR;
        at = index;
    }
    data.entries.insert(data.entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    // Keeps the same entry selected: with selection 2, an insertion at 1 makes it 3. CB_ERR is -1,
    // below any position, and stays.
    if (data.selection >= static_cast<int>(at)) ++data.selection;
    return static_cast<LRESULT>(at);
}

LRESULT Delete(WindowRecord& record, ComboData& data, WPARAM index)
{
    if (!IsValid(data, index)) return CB_ERR;
    data.entries.erase(data.entries.begin() + static_cast<std::ptrdiff_t>(index));
    const int removed = static_cast<int>(index);
    // Removing the selected entry clears the selection and the window text. Removing an earlier
    // one only shifts the index, so with selection 3, deleting 1 leaves 2 and the text is still
    // right.
    if (data.selection == removed) {
        data.selection = CB_ERR;
        ShowSelection(record, data);
    } else if (data.selection > removed) {
        --data.selection;
    }
    return static_cast<LRESULT>(data.entries.size());
}

// An invalid index clears the selection and answers CB_ERR, so passing -1 to clear it on purpose
// answers CB_ERR as well.
LRESULT Select(WindowRecord& record, ComboData& data, WPARAM index)
{
    const bool valid = IsValid(data, index);
    data.selection = valid ? static_cast<int>(index) : CB_ERR;
    ShowSelection(record, data);
    return valid ? static_cast<LRESULT>(index) : CB_ERR;
}

// From the entry after startAfter, wrapping; -1 searches from the first.
LRESULT Find(const ComboData& data, WPARAM startAfter, LPARAM text, bool exact)
{
    if (text == 0 || data.entries.empty()) return CB_ERR;
    const std::string wanted = reinterpret_cast<const char*>(text);
    const std::size_t count = data.entries.size();
    // With 3 entries and startAfter 1 the search starts at 2 and visits 2, 0, 1, so the starting
    // entry itself is tried last. After the last entry, first equals count and the modulo below
    // brings it to 0. An index out of range searches from the first.
    const std::size_t first = static_cast<int>(startAfter) < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (first + i) % count;
        const std::string& entry = data.entries[at].text;
        if (exact ? CompareNoCase(entry, wanted) == 0 : StartsWithNoCase(entry, wanted)) return static_cast<LRESULT>(at);
    }
    return CB_ERR;
}

LRESULT CopyEntry(const ComboData& data, WPARAM index, LPARAM buffer)
{
    if (!IsValid(data, index) || buffer == 0) return CB_ERR;
    const std::string& text = data.entries[index].text;
    // No buffer size is passed: the caller must provide the length from CB_GETLBTEXTLEN plus one
    // for the terminator, so 4 bytes for "Red".
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(buffer));
    reinterpret_cast<char*>(buffer)[text.size()] = '\0';
    return static_cast<LRESULT>(text.size());
}

// Up and down arrows choose the neighbouring entry, as a user's choice.
void Key(WindowRecord& record, ComboData& data, WPARAM key)
{
    if (key != VK_UP && key != VK_DOWN) return;
    const int count = static_cast<int>(data.entries.size());
    if (count == 0) return;
    // With no selection (-1), down gives 0 and up gives -2, clamped to 0, so either key picks the
    // first entry. At the ends the result equals the selection and nobody is notified.
    const int next = std::clamp(data.selection + (key == VK_DOWN ? 1 : -1), 0, count - 1);
    if (next == data.selection) return;
    // Selected before notifying, so that the parent's handler already reads the new choice.
    Select(record, data, static_cast<WPARAM>(next));
    NotifyParent(record.handle, CBN_SELCHANGE);
}

LRESULT ListMessage(WindowRecord& record, ComboData& data, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_ADDSTRING: return Insert(record, data, 0, lParam, true);
    case CB_INSERTSTRING: return Insert(record, data, wParam, lParam, false);
    case CB_DELETESTRING: return Delete(record, data, wParam);
    case CB_RESETCONTENT:
        data.entries.clear();
        data.selection = CB_ERR;
        ShowSelection(record, data);
        return CB_OKAY;
    case CB_GETCOUNT: return static_cast<LRESULT>(data.entries.size());
    case CB_GETCURSEL: return data.selection;
    case CB_SETCURSEL: return Select(record, data, wParam);
    // Item data of -1 looks the same as the error answer.
    case CB_GETITEMDATA: return IsValid(data, wParam) ? data.entries[wParam].data : CB_ERR;
    case CB_SETITEMDATA:
        if (!IsValid(data, wParam)) return CB_ERR;
        data.entries[wParam].data = lParam;
        return CB_OKAY;
    case CB_GETLBTEXT: return CopyEntry(data, wParam, lParam);
    case CB_GETLBTEXTLEN: return IsValid(data, wParam) ? static_cast<LRESULT>(data.entries[wParam].text.size()) : CB_ERR;
    case CB_FINDSTRING: return Find(data, wParam, lParam, false);
    case CB_FINDSTRINGEXACT: return Find(data, wParam, lParam, true);
    case CB_SELECTSTRING: {
        const LRESULT found = Find(data, wParam, lParam, false);
        // A text that is not found leaves the selection alone; calling Select with CB_ERR would
        // clear it.
        return found == CB_ERR ? CB_ERR : Select(record, data, static_cast<WPARAM>(found));
    }
    case CB_SHOWDROPDOWN:
    case CB_GETDROPPEDSTATE: return FALSE;
    default: return CB_ERR;
    }
}

}  // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    ComboData& data = EnsureControlData<ComboData>(*record);
    // Numbers within this range that ListMessage does not handle answer CB_ERR and never reach
    // DefWindowProc.
    if (message >= CB_ADDSTRING && message <= CB_FINDSTRINGEXACT) return ListMessage(*record, data, message, wParam, lParam);
    switch (message) {
    // Asks the dialog's key handling to leave the arrow keys to this control; otherwise they would
    // move the focus and Key would not see them.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_KEYDOWN: Key(*record, data, wParam); return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN: SetFocus(window); return 0;
    case WM_SETFOCUS: NotifyParent(window, CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(window, CBN_KILLFOCUS); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
