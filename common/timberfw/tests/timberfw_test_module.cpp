// The test executable stands in for a framework-B module that goes by the name "timberfw": its
// language libraries are "timberfw_%.3d.dll", which the tests write where the host client points.
#include "common/timberfw/tests/timberfw_test_classes.h"
#include "common/timberfw/timber_module.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

// No results class: a calculation's results object cannot be had.
constexpr modulecore::ClassIdentity kClasses[] = {
    {modulecore::ClassRole::MembDef, &timberfw_test::kTestMembDefClass, "TimberfwTest.MembDef.1",
     "TimberfwTest.MembDef"},
    {modulecore::ClassRole::MembCalc, &timberfw_test::kTestMembCalcClass, "TimberfwTest.MembCalc.1",
     "TimberfwTest.MembCalc"},
};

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

constexpr timberfw::ModuleDefinition kDefinition{
    .server = {.identity = kIdentity, .objectMap = {}, .ownResources = {}},
    .codeGuidText = "{8DD0B324-F193-11d2-999C-00201888053E}",
};

}  // namespace

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition() { return kDefinition; }
