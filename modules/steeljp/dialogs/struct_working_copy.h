// A dialog's working copy of a caller's definition held as steeljp's struct, in a record of the
// module.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

// A copy of record, or the struct's defaults without one. A module that makes no record, or a
// record of another struct, throws std::logic_error.
std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const steeljp::MembDefRecord* record);

}  // namespace steeljp
