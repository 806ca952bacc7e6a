// steeluk's member-definition record behind the framework's handle.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_record.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

using SteelukRecord = codefw::ModuleRecord<MembDefRecord>;

// A new record with the defaults of the struct.
std::unique_ptr<codefw::DefinitionRecord> CreateDefinitionRecord();

}  // namespace steeluk
