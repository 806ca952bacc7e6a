// The test executable stands in for a framework-B module that goes by the name "timberfw": its
// language libraries are "timberfw_%.3d.dll", which the tests write where the host client points.
#include "common/timberfw/timber_module.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = {},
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
