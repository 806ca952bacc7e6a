// The dialog template a dialog runs from: by number from a language library.
#pragma once

#include "common/modulecore/language_library.h"

namespace moduleui {

// Null without a library, without a loaded one or without that template.
const modulecore::DialogTemplate* TemplateOf(const modulecore::LanguageLibrary* library, int templateId);

}  // namespace moduleui
