// How framework B's dialogs run on the shared dialog base: no icon and no caption suffix, a
// modal run answers 1 however it ended, a modeless window shows without filling its controls
// first, no help of their own, and value fields know kind 10, force per length.
#pragma once

#include "common/modulecore/language_library.h"
#include "common/moduleui/dialog_policy.h"

namespace timberfw {

class LangDllHolder;

const moduleui::DialogPolicy& TimberDialogPolicy();

// The language library a dialog takes its template from; null without a holder.
const modulecore::LanguageLibrary* LanguageOf(const LangDllHolder* holder);

}  // namespace timberfw
