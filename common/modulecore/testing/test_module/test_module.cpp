// The test module: a code module of no framework, built on modulecore's server alone, for the
// tests of what every module shares (registration, discovery, conformance, unloading). Each
// class lives in a file of its own; a new class is one more line in each table below.
#include "common/modulecore/testing/test_module/test_module.h"

#include "common/modulecore/testing/test_module/test_code.h"
#include "common/modulecore/testing/test_module/test_module_classes.h"
#include "common/modulecore/testing/test_module/test_module_names.h"

namespace testmodule {
namespace {

using modulecore::ClassRole;

constexpr modulecore::ClassIdentity kClasses[] = {
    {ClassRole::Code, &CLSID_TestCode, "TestModule.Code.1", "TestModule.Code"},
};

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = kClasses,
    .groupName = kGroupName,
    .codeName = kCodeName,
    .groupId = 0,
    .codeClsid = &CLSID_TestCode,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = kShortName,
    .reportName = kShortName,
};

const platform::ObjectMapEntry kObjectMap[] = {
    {&CLSID_TestCode, &platform::ComObject<TestCode>::CreateInstance, nullptr},
};

constexpr const char* kOwnResources = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  1 "Test module object"
END
)";

const modulecore::ServerDefinition kServer{
    .identity = kIdentity,
    .objectMap = kObjectMap,
    .ownResources = kOwnResources,
};

}  // namespace

TestModule& ThisTestModule()
{
    static TestModule module(kServer);
    return module;
}

}  // namespace testmodule

modulecore::ModuleServer& modulecore::ThisServer() { return testmodule::ThisTestModule(); }
