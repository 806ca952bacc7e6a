// A modal run that reports whether the dialog was shown rather than how it ended, for the
// dialogs whose callers refresh after OK and Cancel alike.
#pragma once

#include "common/modulecore/language_library.h"
#include "platform/ui/cdialog.h"

namespace moduleui {

// Runs dialog modal from the template of the language library with parent as owner: 1 when the
// dialog was shown, 0 without a loaded library or the template, or when the dialog could not be
// set up or shown.
int RunShownModal(CDialog& dialog, int templateId, CWnd* parent, const modulecore::LanguageLibrary* library);

}  // namespace moduleui
