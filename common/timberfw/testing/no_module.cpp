// The framework-B definition of a process that links the framework's services without being a
// module: its fuzz targets and benchmarks, over the Eurocode 5 record layout and engine profile. No class and no
// resources of its own. Never linked into a module.
#include "common/timberfw/timber_module.h"
#include "modules/woodeu/catalogue/eu5_engine_profile.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"

namespace {

constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

constexpr modulecore::ModuleIdentity kIdentity{
    .classes = {},
    .groupName = "nomodule",
    .codeName = "No module",
    .groupId = 0,
    .codeClsid = &kNoClass,
    .descriptionStringId = 1,
    .keepTypeLibOnUnregister = false,
    .shortName = "nomodule",
    .reportName = "nomodule",
};

}  // namespace

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const ModuleDefinition definition{.server = {.identity = kIdentity, .objectMap = {}, .ownResources = {}},
                                             .languageName = "nomodule",
                                             .recordLayout = &woodeu::Eu5RecordLayout(),
                                             .engineProfile = &woodeu::Eu5EngineProfile()};
    return definition;
}
