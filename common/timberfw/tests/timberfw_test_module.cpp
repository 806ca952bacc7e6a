// The test executable stands in for a framework-B module that goes by the name "timberfw", with
// the Eurocode 5 catalogues and record layout: its language libraries are "timberfw_%.3d.dll", which the tests write
// where the host client points, and its report templates "timberfw.rtf" and "timberfw_dr.rtf".
#include <string>

#include "common/modulecore/unit_kinds.h"

#include "common/timberfw/tests/timberfw_test_classes.h"
#include "common/timberfw/timber_module.h"
#include "common/timberfw/timber_own_resources.h"
#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodeu/catalogue/eu5_engine_profile.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

// A calculation's results object can be had only while a test registers the results class.
constexpr modulecore::ClassIdentity kClasses[] = {
    {modulecore::ClassRole::MembDef, &timberfw_test::kTestMembDefClass, "TimberfwTest.MembDef.1",
     "TimberfwTest.MembDef"},
    {modulecore::ClassRole::MembCalc, &timberfw_test::kTestMembCalcClass, "TimberfwTest.MembCalc.1",
     "TimberfwTest.MembCalc"},
    {modulecore::ClassRole::MembRes, &timberfw_test::kTestMembResClass, "TimberfwTest.MembRes.1",
     "TimberfwTest.MembRes"},
};

// The template's caption, no icon, 1 for a modal run however it ended, "2,5" read as 2.5 and
// kind 10 as force per length.
constexpr moduleui::DialogPolicy kPolicy{.modalResult = moduleui::ModalResult::kPrepared,
                                         .commaAsDecimalPoint = true,
                                         .unitKinds = &modulecore::kUnitKindsWithForcePerLength};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = "timberfw",
    .codeName = "Test code",
    .groupId = 2,
    .codeClsid = &kNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = true,
    .shortName = "timberfw",
    .reportName = "timberfw",
};

}  // namespace

// Its own resources are the framework's alone; they are the module's once a test attaches it.
const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const std::string resources = WithFrameworkResources("RESOURCE-SCRIPT 1\n");
    static const ModuleDefinition definition{
        .server = {.identity = kIdentity, .objectMap = {}, .ownResources = resources},
        .codeGuidText = "{8DD0B324-F193-11d2-999C-00201888053E}",
        .codeId = 433,
        .languageName = "timberfw",
        .mainReportTemplate = "timberfw.rtf",
        .detailReportTemplate = "timberfw_dr.rtf",
        .bitmapModuleName = "timberfw.dll",
        .dialogPolicy = &kPolicy,
        .catalogues = &woodeu::Eu5Catalogues(),
        .recordLayout = &woodeu::Eu5RecordLayout(),
        .engineProfile = &woodeu::Eu5EngineProfile(),
    };
    return definition;
}
