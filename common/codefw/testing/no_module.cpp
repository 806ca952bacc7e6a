// The framework-A definition of a process that links the framework's services without being a
// module: the checks' tests, benchmarks and fuzz targets. No class, no record: a definition
// object is never made and no member is checkable. Never linked into a module.
#include "common/codefw/testing/test_module_definition.h"

namespace {

constinit const codefwtest::TestModuleDefinition kNoModule("nomodule");

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kNoModule.Get(); }
