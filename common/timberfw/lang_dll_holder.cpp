/*
 * Builds library names from the stored short name and number format, and hands loading to the
 * language member.
 */
#include "common/timberfw/lang_dll_holder.h"

namespace timberfw {

std::string LangDllHolder::LanguageDllName(LONG language) const
{
    return modulecore::LanguageLibraryName(number_, shortName_, language);
}

int LangDllHolder::LoadLanguageLibrary(LONG language, const std::string& directory)
{
    return language_.Switch(shortName_, language, directory);
}

std::string LangDllHolder::Path() const
{
    // Taken once, so the null test and the path concern the same library.
    const modulecore::LanguageLibrary::Held held = Library().Resources();
    return held ? held->Path() : std::string();
}

}  // namespace timberfw
