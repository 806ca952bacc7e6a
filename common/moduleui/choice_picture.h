// The one-picture controls of the member definition and manual verification dialogs: the two
// bitmaps of the choice a record holds, shown by an icon-menu control with one item.
#pragma once

#include <vector>

#include "common/moduleui/micm.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/gdi.h"
#include "platform/ui/geometry.h"

namespace moduleui {

// The bitmaps of a choice of a kind, normal then selected. A choice of the no-choice index or
// more, or one whose pictures are missing, gives the no-choice picture, so that the control
// stays usable; empty when even that is missing.
std::vector<HBITMAP> LoadChoicePicture(int kind, int choice, SIZE& size);

// Attaches control to the dialog's control of that id as one toggling item of the picture's
// size, without frame, showing the choice. Nothing when the dialog lacks the control.
void AttachChoicePicture(MIcm& control, CWnd& dialog, int controlId, int kind, int choice);

// Shows another choice in an attached control, unselected.
void ShowChoicePicture(MIcm& control, int kind, int choice);

}  // namespace moduleui
