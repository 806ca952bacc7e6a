/*
 * Keeps the language file name and the library loaded by it in step under one lock. Switch first
 * tries a shared lock, enough when nothing changes, and otherwise takes the exclusive one to
 * rename and load.
 */
#include "common/modulecore/module_language.h"

#include <mutex>
#include <shared_mutex>

namespace modulecore {

void ModuleLanguage::SetName(const std::string& shortName, LONG language)
{
    std::string name = LanguageLibraryName(policy_.number, shortName, language);
    const std::lock_guard lock(mutex_);
    name_ = std::move(name);
}

std::string ModuleLanguage::Name() const
{
    const std::shared_lock lock(mutex_);
    return name_;
}

int ModuleLanguage::Load(const std::string& directory)
{
    const std::lock_guard lock(mutex_);
    return library_.Load(directory + name_);
}

int ModuleLanguage::Switch(const std::string& shortName, LONG language, const std::string& directory)
{
    std::string name = LanguageLibraryName(policy_.number, shortName, language);
    {
        // Named already and held from that directory: nothing changes.
        const std::shared_lock lock(mutex_);
        if (name == name_ && library_.Holds(directory, name_)) return kResourceDone;
    }
    // Another thread may have switched between the two locks, so the name is compared afresh and
    // Load checks again what is held.
    const std::lock_guard lock(mutex_);
    if (name != name_) name_ = std::move(name);
    // The new name stays even when this load fails, so a later Load tries the same file.
    return library_.Load(directory + name_);
}

}  // namespace modulecore
