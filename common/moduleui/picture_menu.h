// The picture menu of a parameter dialog: every choice of a picture kind in an icon menu on a
// placeholder control, one of them chosen, and the exchange of that choice with a dialog member.
#pragma once

#include "common/moduleui/micm.h"
#include "platform/ui/cwnd.h"
#include "platform/ui/data_exchange.h"

namespace moduleui {

// Loads the kind's pictures and attaches menu to the dialog's control of that id: single
// choice, the kind's columns, margin 6, no frame. False when the control is missing; a kind
// whose pictures are missing gives a menu of the choices that loaded completely.
bool AttachPictureMenu(MIcm& menu, CWnd& dialog, int controlId, int kind);

// The chosen item: nothing before the dialog is initialised; saving reads the menu's
// selection (-1 when none is chosen), loading chooses the item.
void DDX_PictureMenu(CDataExchange* exchange, MIcm& menu, bool initialised, SHORT& selection);

}  // namespace moduleui
