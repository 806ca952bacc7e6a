// How framework A's dialogs run on the shared dialog base: the module icon and " - <code name>"
// on every dialog, the end code of a modal run, the controls filled before a modeless window
// shows, "," read as "." in unit entry, help from the module's help file in the host's
// language, and the unit kinds the module's definition names (DialogProfiles::unitKinds).
#pragma once

#include <string>

#include "common/codefw/module_context.h"
#include "common/modulecore/language_library.h"
#include "common/moduleui/dialog_policy.h"

namespace codeui {

const moduleui::DialogPolicy& FrameworkDialogPolicy();

// "<help directory><short name>_<language %03d>.chm", asked of the module's own context (a
// dialog's context may be another one); false when the host cannot name the directory or the
// language.
bool FrameworkHelpFile(std::string& file);

// The language library of a module context that dialogs run from; null without a context.
inline const modulecore::LanguageLibrary* LanguageOf(const codefw::ModuleContext* context)
{
    return context != nullptr ? &context->Library() : nullptr;
}

}  // namespace codeui
