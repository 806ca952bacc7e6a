/*
 * Loads the named library on demand; a null handle means not loaded, so the next Load repeats a
 * failed attempt.
 */
#include "common/timberfw/loadable_module.h"

#include <utility>

namespace timberfw {

ULoadableModule::ULoadableModule(std::string fileName, bool loadNow) : fileName_(std::move(fileName))
{
    if (loadNow) Load();
}

HMODULE ULoadableModule::Load()
{
    if (!handle_) handle_.reset(LoadLibrary(fileName_.c_str()));
    return handle_.get();
}

}  // namespace timberfw
