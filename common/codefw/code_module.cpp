/*
 * Passes the module's two identity names to its context, which loads the language library.
 */
#include "common/codefw/code_module.h"

namespace codefw {

bool CodeModule::EnsureLanguage()
{
    return context_.EnsureLanguageLibrary(Identity().shortName, Identity().reportName);
}

}  // namespace codefw
