// A dialog's working copy of the caller's member definition, in a record of the module: the
// dialog edits its parts, the framework's tools (the points editor) reach it through the handle.
#pragma once

#include <cstddef>
#include <memory>

#include "common/codefw/definition_record.h"

namespace codeui {

// A copy of record, or a record of the module with its struct's defaults without one. Without a
// record a module that makes none throws std::logic_error.
std::unique_ptr<codefw::DefinitionRecord> WorkingCopyOf(const codefw::DefinitionRecord* record);

// The length choice and factor of subject (0..3) in a working copy, which a dialog that edits them
// needs; a record without them (a module's profile that does not fit its record) throws
// std::logic_error.
void RequireLengthChoice(const codefw::DefinitionRecord& working, std::size_t subject);

}  // namespace codeui
