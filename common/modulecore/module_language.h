// A module's language library as its framework's policy names and keeps it: the file name of
// the language last named, the library held, and whether a caller that needs texts must load
// it (again) first. Threads share it: the name is set and read under a lock, and naming and
// loading together (Switch) happen as one step. Every results object switches, nearly always to
// the library held already: that switch only reads, beside the others.
#pragma once

#include <string>

#include "common/modulecore/language_library.h"
#include "common/modulecore/language_policy.h"
#include "platform/sync/read_mostly_mutex.h"

namespace modulecore {

class ModuleLanguage {
public:
    explicit ModuleLanguage(LanguagePolicy policy) : policy_(policy) {}

    // Names the library of a language for a module.
    void SetName(const std::string& shortName, LONG language);
    std::string Name() const;
    // Loads the named library from a directory (used as given, ending with its separator):
    // kResourceDone, or kLoadFailed with no library held. The library held already when it has
    // that path.
    int Load(const std::string& directory);
    // Names the library of a language and loads it from a directory, as one step.
    int Switch(const std::string& shortName, LONG language, const std::string& directory);
    // True when the policy wants a load before texts are used: always, or while none is held.
    bool NeedsLoad() const { return policy_.reload == LanguageReload::kEveryTime || !library_.IsLoaded(); }

    LanguageLibrary& Library() { return library_; }
    const LanguageLibrary& Library() const { return library_; }

private:
    LanguagePolicy policy_;
    // Held while the name is read or changed, and across the load that reads it.
    mutable platform::sync::ReadMostlyMutex mutex_;
    std::string name_;
    LanguageLibrary library_;
};

}  // namespace modulecore
