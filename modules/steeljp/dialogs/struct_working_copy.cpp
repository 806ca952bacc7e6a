/*
 * Makes the copy through the framework's StructWorkingCopy, passing a null record on unchanged.
 */
#include "modules/steeljp/dialogs/struct_working_copy.h"

#include "common/codeui/struct_caller.h"

namespace steeljp {

std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const steeljp::MembDefRecord* record)
{
    return codeui::StructWorkingCopy(record);
}

}  // namespace steeljp
