#include "common/codefw/code_module.h"

#include "platform/resources/resources.h"

namespace codefw {

CodeModule::~CodeModule()
{
    HMODULE instance = com_.Instance();
    com_.Term();
    if (instance) platform::resources::UnregisterModuleResources(instance);
}

void CodeModule::Attach(HMODULE instance)
{
    platform::resources::RegisterModuleResources(instance, definition_.ownResources);
    com_.Init(definition_.objectMap, instance);
}

bool CodeModule::EnsureLanguage()
{
    return context_.EnsureLanguageLibrary(Identity().shortName, Identity().reportName);
}

}  // namespace codefw
