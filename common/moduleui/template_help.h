// The help topic of a dialog template: what ID_HELP opens in the dialogs of the dialog base, and
// in a module's dialog that is not on it.
#pragma once

#include "common/moduleui/dialog_policy.h"

class CWnd;

namespace moduleui {

// Opens the topic of templateId (plus the dialog base's help context base) in the help file the
// policy names, in its viewer, for dialog; false when the policy names no help file.
bool OpenTemplateHelp(CWnd& dialog, const DialogPolicy& policy, int templateId);

}  // namespace moduleui
