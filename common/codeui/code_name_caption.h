// The caption suffix of the framework's dialogs, for the dialogs that take it without the rest
// of the base's initialisation (no module icon).
#pragma once

#include "platform/ui/cwnd.h"

namespace codeui {

// The window's caption becomes "<caption> - <design code name>".
void AppendCodeNameToCaption(CWnd& dialog);

}  // namespace codeui
