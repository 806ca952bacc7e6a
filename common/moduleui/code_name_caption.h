// The caption suffix of the dialogs whose policy asks for it; the base dialog adds it on
// initialisation, and the dialogs that skip the rest of that (no module icon) add it themselves.
#pragma once

#include "platform/ui/cwnd.h"

namespace moduleui {

// The window's caption becomes "<caption> - <design code name>".
void AppendCodeNameToCaption(CWnd& dialog);

}  // namespace moduleui
