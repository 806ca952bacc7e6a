// The module-wide language resource library of a framework-B module: "<short name>_%.3d.dll"
// (at least three digits: 7 gives 007, 1234 gives 1234) in the host's directory, loaded again
// before every use that names it. The loaded flag is true exactly while a library is held: a
// failed load leaves none held, so texts are empty and a language switch reports the failure.
#pragma once

#include <string>
#include <utility>

#include "common/modulecore/module_language.h"

namespace timberfw {

using modulecore::DialogTemplate;

// Framework B names its library with "%.3d" and loads it each time a caller names it.
inline constexpr modulecore::LanguagePolicy kLanguagePolicy{modulecore::LanguageNumber::kAtLeastThreeDigits,
                                                            modulecore::LanguageReload::kEveryTime};

class LangDllHolder {
public:
    explicit LangDllHolder(std::string shortName, modulecore::LanguagePolicy policy = kLanguagePolicy)
        : shortName_(std::move(shortName)), number_(policy.number), language_(policy)
    {
    }

    // The file name of the library of a language.
    std::string LanguageDllName(LONG language) const;
    // Names the library of a language and loads it from directory (used as given: directory and
    // name are joined without a separator): 0 loaded, 1 failed and none held.
    int LoadLanguageLibrary(LONG language, const std::string& directory);
    // Whether the policy wants a load before texts are read (always, for framework B).
    bool NeedsLoad() const { return language_.NeedsLoad(); }
    bool IsLoaded() const { return Library().IsLoaded(); }
    // The path of the library held; empty without one.
    std::string Path() const;
    void FreeLibrary() { language_.Library().Free(); }

    // "#n" templates and strings of the library held: 0 found, 2 missing, 3 no library. A
    // string is cut to 511 characters; a missing or empty one leaves text as it was.
    int FindDialogTemplate(const char* name, const DialogTemplate** found) const
    {
        return Library().FindDialogTemplate(name, found);
    }
    int GetDialogTemplate(int id, const DialogTemplate** found) const { return Library().GetDialogTemplate(id, found); }
    int LoadResString(UINT id, std::string& text) const { return Library().LoadResString(id, text); }

    const modulecore::LanguageLibrary& Library() const { return language_.Library(); }

private:
    std::string shortName_;
    modulecore::LanguageNumber number_;
    modulecore::ModuleLanguage language_;
};

}  // namespace timberfw
