// The module-global state of a framework-B module, made on first use: in a module at its process
// attach (modulecore's exports), in a test executable when a test first asks for it. Destroyed
// when the module unloads, which releases the host client it holds.
#include "common/timberfw/timber_module.h"

namespace timberfw {

TimberModule& ThisModule()
{
    static TimberModule module(ThisModuleDefinition());
    return module;
}

// The module's definition never changes: its catalogues are found once.
const ModuleCatalogues& ThisCatalogues()
{
    static const ModuleCatalogues kNone{};
    static const ModuleCatalogues& catalogues =
        ThisModuleDefinition().catalogues != nullptr ? *ThisModuleDefinition().catalogues : kNone;
    return catalogues;
}

}  // namespace timberfw

modulecore::ModuleServer& modulecore::ThisServer() { return timberfw::ThisModule(); }
