#include "common/codefw/module_context.h"

#include "platform/text/text.h"

namespace codefw {

void ModuleContext::SetResourceNames(const std::string& shortName, const std::string& reportName, LONG language)
{
    if (language <= 0) GetLanguage(language);
    languageDllName_ = platform::text::Format("%s_%03d.dll", shortName.c_str(), static_cast<int>(language));
    reportTemplateName_ = platform::text::Format("%s.rtf", reportName.c_str());
}

int ModuleContext::LoadLanguageLibrary()
{
    std::string directory;
    if (!GetHostDirectory(directory)) return modulecore::kLoadFailed;
    return library_.Load(directory + languageDllName_);
}

bool ModuleContext::EnsureLanguageLibrary(const std::string& shortName, const std::string& reportName)
{
    if (!IsLoaded()) {
        SetResourceNames(shortName, reportName, 0);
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
