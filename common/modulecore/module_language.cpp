#include "common/modulecore/module_language.h"

namespace modulecore {

void ModuleLanguage::SetName(const std::string& shortName, LONG language)
{
    name_ = LanguageLibraryName(policy_.number, shortName, language);
}

}  // namespace modulecore
