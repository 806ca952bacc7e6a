#include "common/codefw/module_context.h"

#include "platform/text/text.h"

namespace codefw {
namespace {

// "%03d" in the file name; a library once held is kept until a caller names another.
constexpr modulecore::LanguagePolicy kLanguagePolicy{modulecore::LanguageNumber::kZeroPadded,
                                                     modulecore::LanguageReload::kWhenNotLoaded};

}  // namespace

ModuleContext::ModuleContext() : language_(kLanguagePolicy) {}

void ModuleContext::SetResourceNames(const std::string& shortName, const std::string& reportName, LONG language)
{
    if (language <= 0) GetLanguage(language);
    language_.SetName(shortName, language);
    reportTemplateName_ = platform::text::Format("%s.rtf", reportName.c_str());
}

int ModuleContext::LoadLanguageLibrary()
{
    std::string directory;
    if (!GetHostDirectory(directory)) return modulecore::kLoadFailed;
    return language_.Load(directory);
}

bool ModuleContext::EnsureLanguageLibrary(const std::string& shortName, const std::string& reportName, LONG language)
{
    if (language_.NeedsLoad()) {
        SetResourceNames(shortName, reportName, language);
        LoadLanguageLibrary();
    }
    return IsLoaded();
}

int CopyIfNotEmpty(const std::string& source, std::string& target)
{
    if (source.empty()) return 0;
    target = source;
    return 1;
}

}  // namespace codefw
