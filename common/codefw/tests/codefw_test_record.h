// The definition record of the codefw test module: the framework's own record struct with its
// stream, and no parameter keys.
#pragma once

#include <memory>

#include "common/codefw/definition_record.h"

namespace codefwtest {

std::unique_ptr<codefw::DefinitionRecord> CreateTestRecord();

}  // namespace codefwtest
