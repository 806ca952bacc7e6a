#include "common/codeui/working_copy.h"

#include <stdexcept>

#include "common/codefw/code_module.h"

namespace codeui {

std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const codefw::DefinitionRecord* record)
{
    if (record) return record->Clone();
    const codefw::CreateDefinitionRecordFn create = codefw::ThisModuleDefinition().createRecord;
    if (!create) throw std::logic_error("the module makes no definition record");
    return create();
}

}  // namespace codeui
