// steelru's member-definition record behind the framework's handle.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_record.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

using SteelruRecord = codefw::ModuleRecord<MembDefRecord>;

// A new record with the defaults of the struct.
std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord();

}  // namespace steelru
