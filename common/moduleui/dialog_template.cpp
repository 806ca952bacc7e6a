/*
 * Looks a dialog template up by number; a null library and a failed lookup both come back as null.
 */
#include "common/moduleui/dialog_template.h"

namespace moduleui {

const modulecore::DialogTemplate* TemplateOf(const modulecore::LanguageLibrary* library, int templateId)
{
    const modulecore::DialogTemplate* found = nullptr;
    if (library == nullptr || library->GetDialogTemplate(templateId, &found) != modulecore::kResourceDone) return nullptr;
    return found;
}

}  // namespace moduleui
