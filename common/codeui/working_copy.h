// A dialog's working copy of the caller's member definition, held in a record of the module: the
// dialog edits the struct, the framework's tools (the points editor) reach it through the handle.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace codeui {

// A copy of record, or the struct's defaults without one. A module that makes no record, or a
// record of another struct, throws std::logic_error.
std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const steeljp::MembDefRecord* record);

}  // namespace codeui
