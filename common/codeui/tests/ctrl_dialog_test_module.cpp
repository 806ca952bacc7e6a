// The test executable's module-global state, as a module's entry object keeps it: the dialogs
// ask its context for the help directory and the language.
#include "common/codefw/code_module.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

const modulecore::ModuleIdentity kIdentity{
    .classes = {},
    .groupName = "codeui",
    .codeName = "Test code",
    .groupId = 0,
    .codeClsid = &kNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "codeui",
    .reportName = "codeui",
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
