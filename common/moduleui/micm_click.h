// Mouse choices: what a click at a client point does by the control's style.
#pragma once

#include "common/moduleui/micm_effects.h"
#include "common/moduleui/micm_items.h"

namespace moduleui {

// The style whose rules a click follows: the first of toggle, single and matrix that is set,
// or 0 when none is.
WORD ClickStyle(WORD style);

// A left-button click at (x, y): nothing outside every item or on an item that is not
// enabled; otherwise the rules of the click style.
MIcmEffects ClickAt(MIcmItems& items, int x, int y);

// The item a double click reports: the first enabled and selected one, with
// ICM_STYLE_SINGLE only; -1 for none.
int DoubleClickItem(const MIcmItems& items);

}  // namespace moduleui
