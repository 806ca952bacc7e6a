/*
 * Supplies the record a dialog edits in place of the caller's own, and checks before editing that
 * it has the length parts the dialog will dereference.
 */
#include "common/codeui/working_copy.h"

#include <stdexcept>

#include "common/codefw/code_module.h"

namespace codeui {

std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const codefw::DefinitionRecord* record)
{
    // Cloning never consults the module, so a given record is copied even where createRecord is
    // null.
    if (record) return record->Clone();
    const codefw::CreateDefinitionRecordFn create = codefw::ThisModuleDefinition().createRecord;
    if (!create) throw std::logic_error("the module makes no definition record");
    return create();
}

void RequireLengthChoice(const codefw::DefinitionRecord& working, std::size_t subject)
{
    const codefw::ConstRecordParts parts = working.Parts();
    // The range test must come first: with four entries, subject 4 would index past the end.
    if (subject >= parts.lengthTypes.size() || !parts.lengthTypes[subject] || !parts.lengthFactors[subject])
        throw std::logic_error("the module's record has no length choice for the dialog's subject");
}

}  // namespace codeui
