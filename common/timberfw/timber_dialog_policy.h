// How framework B's dialogs run on the shared dialog base: as the module's definition says
// (icon, caption, modal answer, fill before a modeless show, decimal comma, help, unit kinds).
#pragma once

#include "common/modulecore/language_library.h"
#include "common/moduleui/dialog_policy.h"

namespace timberfw {

class LangDllHolder;

// The module's policy; the dialog layer's defaults when its definition names none.
const moduleui::DialogPolicy& TimberDialogPolicy();

// The language library a dialog takes its template from; null without a holder.
const modulecore::LanguageLibrary* LanguageOf(const LangDllHolder* holder);

}  // namespace timberfw
