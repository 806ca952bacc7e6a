// The process-wide table of loaded libraries.
//
// The lock guards the table only; it is never held while the system loader runs, because a
// module's static constructors and destructors (run inside dlopen and dlclose) call back into
// the table for their own handle. Readers share it; a handle is found through an index, not by
// walking every library.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "platform/dynlib/module_entry.h"

namespace platform::dynlib {

class LibraryFile;
using ScriptPtr = std::shared_ptr<const resources::ResourceScript>;

class ModuleTable {
public:
    static ModuleTable& Instance();

    // One more load of a library already held by a count; null when there is none.
    HMODULE AddLoad(const std::string& path);
    // One more load of a code library the caller has just opened. The entry keeps the
    // reference when it has none; otherwise library keeps it, for the caller to close after
    // the lock is released. With sameOnly, null when the entry holds another library (another
    // file of that path was loaded before), which library then keeps.
    HMODULE AddCodeLoad(const std::string& path, SharedObject& library, bool sameOnly = false);
    HMODULE AddResourceLoad(const std::string& path, ScriptPtr resources);
    // The entry of a mapped library, created without a load count when missing.
    HMODULE FindOrAdd(const std::string& path, bool executable);
    // By full path or by base file name.
    HMODULE FindByName(std::string_view name);

    struct Released {
        bool known = false;
        bool lastLoad = false;  // a code library whose reference the caller now closes
        std::string path;
        std::uint64_t generation = 0;
        SharedObject library;
    };
    Released Release(HMODULE module);
    // Forgets a code library that the loader no longer maps, unless someone found it again
    // since generation was read.
    void DropIfUnloaded(const std::string& path, std::uint64_t generation);
    // Registers (or with null drops) a library's resources; false for an unknown handle.
    bool SetResources(HMODULE module, ScriptPtr resources);

    // Binds path to a file opened (library_file.h): a load by name of path loads that file. A
    // later binding of the path replaces it; Unpin drops file's binding alone.
    void Pin(const std::string& path, std::shared_ptr<const LibraryFile> file);
    void Unpin(const std::string& path, const LibraryFile* file);
    std::shared_ptr<const LibraryFile> PinnedAt(const std::string& path) const;

    // Runs visit(entry) under the lock; false for a handle that is not in the table.
    template <class Visit>
    bool With(HMODULE module, Visit&& visit)
    {
        const std::lock_guard lock(mutex_);
        HINSTANCE__* entry = Find(module);
        if (entry == nullptr) return false;
        visit(*entry);
        return true;
    }
    // The same for a visit that only reads the entry, beside other readers.
    template <class Visit>
    bool Read(HMODULE module, Visit&& visit) const
    {
        const std::shared_lock lock(mutex_);
        const HINSTANCE__* entry = Find(module);
        if (entry == nullptr) return false;
        visit(*entry);
        return true;
    }

private:
    HINSTANCE__* Find(HMODULE module) const;
    HINSTANCE__& Entry(const std::string& path);
    void Erase(std::map<std::string, std::unique_ptr<HINSTANCE__>, std::less<>>::iterator entry);
    void Touch(HINSTANCE__& entry) { entry.generation = ++uses_; }

    mutable std::shared_mutex mutex_;
    std::map<std::string, std::unique_ptr<HINSTANCE__>, std::less<>> entries_;
    std::set<const HINSTANCE__*> handles_;  // the entries of entries_, by address
    std::uint64_t uses_ = 0;                 // the generations handed out
    std::map<std::string, std::shared_ptr<const LibraryFile>, std::less<>> pins_;
};

// The executable's entry; null handles name it.
HMODULE ExecutableModule();
inline HMODULE OrExecutable(HMODULE module) { return module != nullptr ? module : ExecutableModule(); }

ScriptPtr ResourcesOf(HMODULE module);
bool SetResources(HMODULE module, ScriptPtr resources);

}  // namespace platform::dynlib
