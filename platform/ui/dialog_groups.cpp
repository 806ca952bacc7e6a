/*
 * Works out which controls belong together, from the order of the parent's child list and the
 * WS_GROUP style. GroupOf walks back from a control to the start of its group and lets GroupFrom
 * collect forward from there. A group also ends at either end of the child list, so controls
 * before the first WS_GROUP form one too.
 */
#include "platform/ui/dialog_groups.h"

#include <algorithm>

#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

bool StartsGroup(HWND control) { return (GetWindowLong(control, GWL_STYLE) & WS_GROUP) != 0; }

std::vector<HWND> Siblings(HWND control)
{
    RecordPtr record = WindowTable::Instance().Peek(control);
    if (!record) return {};
    RecordPtr parent = WindowTable::Instance().Peek(record->Up());
    // A window without a parent record counts as its own only sibling.
    return parent ? parent->children : std::vector<HWND>{control};
}

}  // namespace

std::vector<HWND> GroupOf(HWND control)
{
    const std::vector<HWND> siblings = Siblings(control);
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) return {};
    while (at != siblings.begin() && !StartsGroup(*at)) --at;
    return GroupFrom(*at);
}

std::vector<HWND> GroupFrom(HWND first)
{
    const std::vector<HWND> siblings = Siblings(first);
    auto at = std::find(siblings.begin(), siblings.end(), first);
    if (at == siblings.end()) return {};
    std::vector<HWND> group{*at};
    for (++at; at != siblings.end() && !StartsGroup(*at); ++at) group.push_back(*at);
    return group;
}

bool IsRadioButton(HWND control)
{
    return (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool IsAutoRadioButton(HWND control)
{
    RecordPtr record = WindowTable::Instance().Peek(control);
    // The style bits name a button type only for windows run by ButtonProc, so the procedure is
    // compared first.
    return record && record->classProc == &ButtonProc && (record->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsReachable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

}  // namespace platform::ui
