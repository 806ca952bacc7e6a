// The test executable stands in for woodpol: its definition object is the framework's over
// woodpol's record, answers and picture coefficients; it makes no class of its own.
#include "common/codefw/testing/test_module_definition.h"
#include "common/moduleui/module_ui_identity.h"
#include "modules/woodpol/definition/pn_definition_tables.h"
#include "modules/woodpol/definition/woodpol_record.h"

namespace {

const codefwtest::TestModuleDefinition& WoodpolTestModule()
{
    static const codefwtest::TestModuleDefinition module("woodpoltest", {}, woodpol::kObjectAnswers, {},
                                                         woodpol::kPictureCoefficients,
                                                         &woodpol::CreateDefinitionRecord);
    return module;
}

// No icon, no bitmaps, no picture kinds.
constexpr moduleui::ModuleUiIdentity kPnTestUi{
    .iconId = 0, .dllName = "", .codeName = "", .shortName = "woodpoltest"};

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return WoodpolTestModule().Get(); }
const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity() { return kPnTestUi; }
