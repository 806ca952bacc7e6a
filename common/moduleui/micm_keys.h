// Keyboard choices: the arrow keys move the focus and the selection of a single-choice control.
#pragma once

#include "common/moduleui/micm_effects.h"
#include "common/moduleui/micm_items.h"

namespace moduleui {

enum class MIcmArrow { kLeft, kUp, kRight, kDown };

// One step from item current in a grid of count items in the given columns. Left and right
// wrap within the row, up and down within the column; the last row may be short.
int ArrowStep(MIcmArrow arrow, int current, int count, int columns);

// The key pressed repeat times (at least once), with ICM_STYLE_SINGLE only. Each press steps
// over items that are not enabled; a press that finds no enabled item within one pass over
// the items ends the move there. When the focus moved at all, the old focus item is
// unselected and the new one selected and reported.
MIcmEffects MoveByArrow(MIcmItems& items, MIcmArrow arrow, int repeat);

}  // namespace moduleui
