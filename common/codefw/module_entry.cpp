// The module-global state of a framework-A module, made on first use: in a module that is at its
// process attach (modulecore's exports), in a test executable when a test first asks for it.
#include "common/codefw/code_module.h"

namespace codefw {

CodeModule& ThisModule()
{
    static CodeModule module(ThisModuleDefinition());
    return module;
}

}  // namespace codefw

modulecore::ModuleServer& modulecore::ThisServer() { return codefw::ThisModule(); }
