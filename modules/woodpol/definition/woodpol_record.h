// woodpol's member-definition record behind the framework's handle.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_record.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

using WoodpolRecord = codefw::ModuleRecord<MembDefRecord>;

// A new record with the defaults of the struct.
std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord();

}  // namespace woodpol
