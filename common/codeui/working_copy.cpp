#include "common/codeui/working_copy.h"

#include <stdexcept>

#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"

namespace codeui {

std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const steeljp::MembDefRecord* record)
{
    const codefw::CreateDefinitionRecordFn create = codefw::ThisModuleDefinition().createRecord;
    if (!create) throw std::logic_error("the module makes no definition record");
    std::unique_ptr<codefw::DefinitionRecord> copy = create();
    steeljp::MembDefRecord& value = codefw::RecordAs<steeljp::MembDefRecord>(*copy);
    if (record) value = *record;
    return copy;
}

}  // namespace codeui
