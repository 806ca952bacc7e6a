#include "platform/dynlib/module_table.h"

#include "platform/dynlib/library_search.h"
#include "platform/dynlib/never_destroyed.h"

namespace platform::dynlib {
namespace {

std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

ModuleTable& ModuleTable::Instance()
{
    static NeverDestroyed<ModuleTable> table;
    return table.get();
}

HINSTANCE__* ModuleTable::Find(HMODULE module) const
{
    // Only a handle the index holds is dereferenced: a stale or foreign one is not.
    return handles_.contains(module) ? module : nullptr;
}

HINSTANCE__& ModuleTable::Entry(const std::string& path)
{
    std::unique_ptr<HINSTANCE__>& entry = entries_[path];
    if (!entry) {
        entry = std::make_unique<HINSTANCE__>();
        entry->path = path;
        handles_.insert(entry.get());
    }
    return *entry;
}

void ModuleTable::Erase(std::map<std::string, std::unique_ptr<HINSTANCE__>, std::less<>>::iterator entry)
{
    handles_.erase(entry->second.get());
    entries_.erase(entry);
}

HMODULE ModuleTable::AddLoad(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    if (found == entries_.end()) return nullptr;
    HINSTANCE__& entry = *found->second;
    if (entry.loads == 0 && !entry.executable) return nullptr;
    ++entry.loads;
    return &entry;
}

HMODULE ModuleTable::AddCodeLoad(const std::string& path, SharedObject& library, bool sameOnly)
{
    const std::lock_guard lock(mutex_);
    HINSTANCE__& entry = Entry(path);
    if (sameOnly && entry.library && entry.library.get() != library.get()) return nullptr;
    if (!entry.library && !entry.executable) entry.library = std::move(library);
    ++entry.loads;
    Touch(entry);
    return &entry;
}

HMODULE ModuleTable::AddResourceLoad(const std::string& path, ScriptPtr resources)
{
    const std::lock_guard lock(mutex_);
    HINSTANCE__& entry = Entry(path);
    if (entry.loads == 0) {
        entry.resources = std::move(resources);
        entry.resourceOnly = true;
    }
    ++entry.loads;
    return &entry;
}

HMODULE ModuleTable::FindOrAdd(const std::string& path, bool executable)
{
    const std::lock_guard lock(mutex_);
    HINSTANCE__& entry = Entry(path);
    entry.executable = entry.executable || executable;
    Touch(entry);
    return &entry;
}

HMODULE ModuleTable::FindByName(std::string_view name)
{
    const std::shared_lock lock(mutex_);
    if (const auto found = entries_.find(name); found != entries_.end()) return found->second.get();
    for (auto& [path, entry] : entries_) {
        if (BaseName(path) == name) return entry.get();
    }
    return nullptr;
}

ModuleTable::Released ModuleTable::Release(HMODULE module)
{
    Released released;
    const std::lock_guard lock(mutex_);
    HINSTANCE__* entry = Find(module);
    if (entry == nullptr || (entry->loads == 0 && !entry->executable)) return released;
    released.known = true;
    if (entry->executable || --entry->loads > 0) return released;
    if (entry->resourceOnly) {
        Erase(entries_.find(entry->path));
        return released;
    }
    // The entry stays while the loader unmaps the library: its static destructors still
    // name it.
    released.lastLoad = true;
    released.path = entry->path;
    released.generation = entry->generation;
    released.library = std::move(entry->library);
    return released;
}

void ModuleTable::DropIfUnloaded(const std::string& path, std::uint64_t generation)
{
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    if (found == entries_.end()) return;
    const HINSTANCE__& entry = *found->second;
    if (entry.loads == 0 && !entry.library && !entry.executable && entry.generation == generation) {
        Erase(found);
    }
}

bool ModuleTable::SetResources(HMODULE module, ScriptPtr resources)
{
    const std::lock_guard lock(mutex_);
    HINSTANCE__* entry = Find(module);
    if (entry == nullptr) return false;
    // Registering marks a new user; a module drops its resources only as it unloads.
    if (resources) Touch(*entry);
    entry->resources = std::move(resources);
    return true;
}

void ModuleTable::Pin(const std::string& path, std::shared_ptr<const LibraryFile> file)
{
    const std::lock_guard lock(mutex_);
    pins_[path] = std::move(file);
}

void ModuleTable::Unpin(const std::string& path, const LibraryFile* file)
{
    const std::lock_guard lock(mutex_);
    const auto found = pins_.find(path);
    if (found != pins_.end() && found->second.get() == file) pins_.erase(found);
}

std::shared_ptr<const LibraryFile> ModuleTable::PinnedAt(const std::string& path) const
{
    const std::shared_lock lock(mutex_);
    const auto found = pins_.find(path);
    return found != pins_.end() ? found->second : nullptr;
}

HMODULE ExecutableModule() { return ModuleTable::Instance().FindOrAdd(ExecutablePath(), true); }

ScriptPtr ResourcesOf(HMODULE module)
{
    ScriptPtr resources;
    ModuleTable::Instance().Read(OrExecutable(module), [&](const HINSTANCE__& entry) { resources = entry.resources; });
    return resources;
}

bool SetResources(HMODULE module, ScriptPtr resources)
{
    return ModuleTable::Instance().SetResources(OrExecutable(module), std::move(resources));
}

}  // namespace platform::dynlib
