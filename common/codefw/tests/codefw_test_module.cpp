// The test executable's module-global state, as a module's entry object keeps it.
#include "common/codefw/code_module.h"
#include "common/codefw/tests/codefw_test_module.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

// Roles in the order of codefw::ModuleClass; only those a test registers are ever made.
constexpr modulecore::ClassIdentity kClasses[] = {
    {nullptr, "", ""}, {nullptr, "", ""}, {nullptr, "", ""}, {nullptr, "", ""},
    {nullptr, "", ""}, {nullptr, "", ""},
    {&codefwtest::kTestIntPsEditServiceClsid, "CodefwTest.IntPsEditService.1", "CodefwTest.IntPsEditService"},
};

const modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = "codefw",
    .codeName = "Test code",
    .groupId = 0,
    .codeClsid = &kNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "codefw",
    .reportName = "codefw",
};

const codefw::ModuleDefinition kDefinition{
    .identity = kIdentity,
    .objectMap = {},
    .codeServiceClsid = kNoClass,
    .ownResources = {},
};

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kDefinition; }

codefw::CodeModule& codefw::ThisModule()
{
    static CodeModule module(ThisModuleDefinition());
    return module;
}
