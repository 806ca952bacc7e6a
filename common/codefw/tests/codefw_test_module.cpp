// The test executable's module definition: the test classes it makes when a test registers them.
#include "common/codefw/tests/codefw_test_module.h"
#include "common/codefw/testing/test_module_definition.h"

namespace {

// Only the classes a test registers are ever made.
constexpr modulecore::ClassIdentity kClasses[] = {
    {modulecore::ClassRole::IntPsEditService, &codefwtest::kTestIntPsEditServiceClsid,
     "CodefwTest.IntPsEditService.1", "CodefwTest.IntPsEditService"},
};

constinit const codefwtest::TestModuleDefinition kModule("codefw", kClasses);

}  // namespace

const codefw::ModuleDefinition& codefw::ThisModuleDefinition() { return kModule.Get(); }
