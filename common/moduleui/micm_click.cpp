/*
 * Turns a click into state changes on the items and a record of them for the caller to carry out.
 * ClickAt finds the item under the point and hands it to the one routine that ClickStyle picks.
 * The routines change the items at once but only list the notices, repaints and status item; no
 * window is touched here.
 */
#include "common/moduleui/micm_click.h"

namespace moduleui {
namespace {

void ClickToggle(MIcmItems& items, int item, MIcmEffects& effects)
{
    const bool selected = (items.SelectItem(item, kIcmToggle) & ICM_ITEM_SELECTED) != 0;
    effects.notices.push_back({item, selected});
    if (selected) effects.statusItem = item;
    effects.repaints.push_back(item);
}

// The clicked item is reported even when it was selected already.
void ClickSingle(MIcmItems& items, int item, MIcmEffects& effects)
{
    // Unselects at most one other item; it is repainted but gets no notice of its own.
    for (int other = 0; other < items.Count(); ++other) {
        if (other == item || !items.At(other).IsSelected()) continue;
        items.SelectItem(other, kIcmClear);
        effects.repaints.push_back(other);
        break;
    }
    items.SelectItem(item, kIcmSet);
    effects.repaints.push_back(item);
    effects.notices.push_back({item, true});
    effects.statusItem = item;
}

// 'C' toggles, 'R' unselects a selected item, 'S' selects an unselected one.
bool MatrixRuleFlips(char rule, bool selected)
{
    return rule == 'C' || (rule == 'R' && selected) || (rule == 'S' && !selected);
}

// Hidden items have no picture to choose and stay out of the rules. A rule moves no focus.
void ApplyMatrixRule(MIcmItems& items, int item, char rule, MIcmEffects& effects)
{
    MIcmItem& target = items.At(item);
    if (target.IsHidden() || !MatrixRuleFlips(rule, target.IsSelected())) return;
    // A flip is known to be needed here, so XOR serves all three rules: 'R' on state 3 gives 1.
    // The notice is built afterwards and carries the new state.
    target.state ^= ICM_ITEM_SELECTED;
    effects.notices.push_back({item, target.IsSelected()});
    effects.repaints.push_back(item);
}

void ClickMatrix(MIcmItems& items, int item, MIcmEffects& effects)
{
    // The clicked item picks the row and k the column, so the clicked item itself changes only if
    // its own cell says so.
    for (int k = 0; k < items.Count(); ++k) ApplyMatrixRule(items, k, items.Matrix().At(item, k), effects);
    effects.statusItem = item;
}

}  // namespace

WORD ClickStyle(WORD style)
{
    for (WORD flag : {ICM_STYLE_TOGGLE, ICM_STYLE_SINGLE, ICM_STYLE_MATRIX}) {
        // Single and matrix together, 0x0006, give single.
        if ((style & flag) != 0) return flag;
    }
    return 0;
}

MIcmEffects ClickAt(MIcmItems& items, int x, int y)
{
    MIcmEffects effects;
    const int item = items.HitTest(x, y);
    // A hidden item keeps its rectangle and can be hit, but its state lacks the enabled flag.
    if (item < 0 || !items.At(item).IsEnabled()) return effects;
    switch (ClickStyle(items.Style())) {
    case ICM_STYLE_TOGGLE: ClickToggle(items, item, effects); break;
    case ICM_STYLE_SINGLE: ClickSingle(items, item, effects); break;
    case ICM_STYLE_MATRIX: ClickMatrix(items, item, effects); break;
    default: break;
    }
    return effects;
}

int DoubleClickItem(const MIcmItems& items)
{
    if ((items.Style() & ICM_STYLE_SINGLE) == 0) return -1;
    return items.FirstEnabledSelection();
}

}  // namespace moduleui
