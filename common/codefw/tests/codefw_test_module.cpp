// The test executable's module definition: the test classes it makes when a test registers them,
// and the made-up variant record behind its definition object.
#include "common/codefw/tests/codefw_test_module.h"
#include "common/codefw/testing/test_module_definition.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/moduleui/module_ui_identity.h"

namespace {

// Only the classes a test registers are ever made.
constexpr modulecore::ClassIdentity kClasses[] = {
    {modulecore::ClassRole::IntPsEditService, &codefwtest::kTestIntPsEditServiceClsid,
     "CodefwTest.IntPsEditService.1", "CodefwTest.IntPsEditService"},
};

// Made-up answers, none of them a module's.
constexpr codefw::ObjectAnswers kAnswers{
    .nonDefaultLoad = 0,
    .defaultPointPositions = {-1.0, -0.5},
    .option2InRecord = false,
    .reserved44 = 3,
    .materialKind = 2,
    .flangeAxisApplies = 0,
    .supportsLoadLevel = 0,
    .flangeUsesAdjoining = 1,
    .canReport = 2,
    .specialFlag = 1,
};

// Made-up buckling types from adjoining members, 11 from the host's model, and their charts.
constexpr SHORT kAdjoiningTypes[] = {6, 8, 11};
constexpr codefw::DiagramKindRow kDiagramKinds[] = {{6, 4}, {8, 2}};
constexpr codefw::AdjoiningTypes kAdjoining{
    .types = kAdjoiningTypes, .fromModel = 11, .diagramKinds = kDiagramKinds, .otherDiagramKind = 12};

constinit const codefwtest::TestModuleDefinition kModule("codefw", kClasses, kAnswers, kAdjoining, {},
                                                         &variantmodule::CreateVariantRecord);

// No icon, no bitmaps, no picture kinds.
constexpr moduleui::ModuleUiIdentity kUi{.iconId = 0, .dllName = "", .codeName = "", .shortName = "codefw"};

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }
const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity() { return kUi; }
