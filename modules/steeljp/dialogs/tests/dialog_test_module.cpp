// The test executable's module definition: the dialogs ask the module's context for the help
// directory and the language.
#include "common/codefw/testing/test_module_definition.h"

namespace {

constinit const codefwtest::TestModuleDefinition kModule("codeui");

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }
