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

const ModuleCatalogues& ThisCatalogues()
{
    static const ModuleCatalogues kNone{};
    const ModuleCatalogues* catalogues = ThisModuleDefinition().catalogues;
    return catalogues != nullptr ? *catalogues : kNone;
}

}  // namespace timberfw

modulecore::ModuleServer& modulecore::ThisServer() { return timberfw::ThisModule(); }
