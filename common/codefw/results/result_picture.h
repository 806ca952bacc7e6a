// One-choice pictures of the results dialog: the two bitmaps of one choice shown unselected by
// an icon-menu control on a placeholder of the dialog.
#pragma once

#include "common/moduleui/micm.h"
#include "platform/ui/cwnd.h"

namespace codefw {

struct ResultPicture {
    int kind = 0;
    int choice = 0;
};

// Loads the choice and attaches control to the dialog's control of that id, its item the
// bitmap size plus grow pixels each way. False, with nothing attached, when a bitmap of the
// choice is missing or the choice is outside its kind.
bool ShowResultPicture(moduleui::MIcm& control, CWnd& dialog, int controlId, const ResultPicture& picture, int grow);

}  // namespace codefw
