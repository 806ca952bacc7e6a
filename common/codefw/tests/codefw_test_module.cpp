// The test executable's module definition: the test classes it makes when a test registers them.
#include "common/codefw/tests/codefw_test_module.h"
#include "common/codefw/testing/test_module_definition.h"

namespace {

// Roles in the order of codefw::ModuleClass; only those a test registers are ever made.
constexpr modulecore::ClassIdentity kClasses[] = {
    {nullptr, "", ""}, {nullptr, "", ""}, {nullptr, "", ""}, {nullptr, "", ""},
    {nullptr, "", ""}, {nullptr, "", ""},
    {&codefwtest::kTestIntPsEditServiceClsid, "CodefwTest.IntPsEditService.1", "CodefwTest.IntPsEditService"},
};

constinit const codefwtest::TestModuleDefinition kModule("codefw", kClasses);

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }
