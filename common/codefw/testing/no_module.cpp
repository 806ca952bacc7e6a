// The framework-A definition of a process that links the framework's services without being a
// module: the checks' tests, benchmarks and fuzz targets. No class, no record: a definition
// object is never made and no member is checkable. Never linked into a module.
#include "common/codefw/testing/test_module_definition.h"
#include "common/moduleui/module_ui_identity.h"

namespace {

constinit const codefwtest::TestModuleDefinition kNoModule("nomodule");

// No icon, no bitmaps, no picture kinds.
constexpr moduleui::ModuleUiIdentity kNoUi{.iconId = 0, .dllName = "", .codeName = "", .shortName = "nomodule"};

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kNoModule.Get(); }

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity() { return kNoUi; }
