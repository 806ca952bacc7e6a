// The module-global state of a test executable, as a module's entry object keeps it, without the
// exports and the process attach: each test executable defines ThisModuleDefinition().
#include "common/codefw/code_module.h"

codefw::CodeModule& codefw::ThisModule()
{
    static CodeModule module(ThisModuleDefinition());
    return module;
}
