// A module's language library as its framework's policy names and keeps it: the file name of
// the language last named, the library held, and whether a caller that needs texts must load
// it (again) first.
#pragma once

#include <string>

#include "common/modulecore/language_library.h"
#include "common/modulecore/language_policy.h"

namespace modulecore {

class ModuleLanguage {
public:
    explicit ModuleLanguage(LanguagePolicy policy) : policy_(policy) {}

    // Names the library of a language for a module.
    void SetName(const std::string& shortName, LONG language);
    const std::string& Name() const { return name_; }
    // Loads the named library from a directory (used as given, ending with its separator):
    // kResourceDone, or kLoadFailed with no library held.
    int Load(const std::string& directory) { return library_.Load(directory + name_); }
    // True when the policy wants a load before texts are used: always, or while none is held.
    bool NeedsLoad() const { return policy_.reload == LanguageReload::kEveryTime || !library_.IsLoaded(); }

    LanguageLibrary& Library() { return library_; }
    const LanguageLibrary& Library() const { return library_; }

private:
    LanguagePolicy policy_;
    std::string name_;
    LanguageLibrary library_;
};

}  // namespace modulecore
