/*
 * Moves the choice of a single-style control by arrow keys. ArrowStep is plain index arithmetic on
 * the grid, StepToEnabled repeats it until it lands on an enabled item, and MoveByArrow does that
 * once per press. The items change only after the last press, so a call gives at most one notice.
 */
#include "common/moduleui/micm_keys.h"

#include <algorithm>

namespace moduleui {
namespace {

int StepLeft(int current, int count, int columns)
{
    // From the first column it aims at the row's last, then backs up to an item that exists: with
    // 8 items in 3 columns, 6 gives 8 and then 7.
    int next = current % columns != 0 ? current - 1 : current + columns - 1;
    while (next >= count) --next;
    return next;
}

int StepRight(int current, int count, int columns)
{
    int next = (current + 1) % columns != 0 ? current + 1 : current - columns + 1;
    while (next >= count) --next;
    return next;
}

int StepUp(int current, int count, int columns)
{
    int next = current - columns;
    // Aims at the column's lowest item or one row below it, which the next line takes off: with 7
    // items in 3 columns, 1 gives -2, then 7, then 4.
    if (next < 0) next += count + columns - count % columns;
    if (next >= count) next -= columns;
    return next;
}

int StepDown(int current, int count, int columns)
{
    const int next = current + columns;
    return next >= count ? current % columns : next;
}

// The next enabled item in the arrow's direction, or -1 when one pass over the items finds
// none.
int StepToEnabled(const MIcmItems& items, MIcmArrow arrow, int current)
{
    const MIcmLayout& layout = items.Layout();
    int next = current;
    // The limit ends the walk when the row or column holds no enabled item.
    for (int steps = 0; steps < items.Count(); ++steps) {
        next = ArrowStep(arrow, next, layout.count, layout.columns);
        if (items.Has(next) && items.At(next).IsEnabled()) return next;
    }
    return -1;
}

}  // namespace

int ArrowStep(MIcmArrow arrow, int current, int count, int columns)
{
    if (count <= 0 || columns <= 0) return current;
    switch (arrow) {
    case MIcmArrow::kLeft: return StepLeft(current, count, columns);
    case MIcmArrow::kUp: return StepUp(current, count, columns);
    case MIcmArrow::kRight: return StepRight(current, count, columns);
    case MIcmArrow::kDown: return StepDown(current, count, columns);
    }
    return current;
}

MIcmEffects MoveByArrow(MIcmItems& items, MIcmArrow arrow, int repeat)
{
    MIcmEffects effects;
    if ((items.Style() & ICM_STYLE_SINGLE) == 0 || items.Count() == 0) return effects;
    const int old = std::clamp(items.Focus(), 0, items.Count() - 1);
    int focus = old;
    bool moved = false;
    for (int press = 0; press < std::max(repeat, 1); ++press) {
        const int next = StepToEnabled(items, arrow, focus);
        if (next < 0) break;
        focus = next;
        moved = true;
    }
    if (!moved) return effects;
    // Cleared before the other is set, as both are the same item when the walk comes back to its
    // start.
    items.SelectItem(old, kIcmClear);
    effects.repaints.push_back(old);
    items.SelectItem(focus, kIcmSet);
    effects.repaints.push_back(focus);
    effects.statusItem = focus;
    effects.notices.push_back({focus, true});
    return effects;
}

}  // namespace moduleui
