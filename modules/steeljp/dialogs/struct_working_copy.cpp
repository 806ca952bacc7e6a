#include "modules/steeljp/dialogs/struct_working_copy.h"

#include "common/codefw/module_record.h"
#include "common/codeui/working_copy.h"

namespace steeljp {

std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const steeljp::MembDefRecord* record)
{
    std::unique_ptr<codefw::DefinitionRecord> copy = codeui::WorkingCopyOf(nullptr);
    steeljp::MembDefRecord& value = codefw::RecordAs<steeljp::MembDefRecord>(*copy);
    if (record) value = *record;
    return copy;
}

}  // namespace steeljp
