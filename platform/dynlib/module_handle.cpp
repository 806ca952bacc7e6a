#include <cstdint>
#include <cstring>

#include "platform/dynlib/descriptor_names.h"
#include "platform/dynlib/library_search.h"
#include "platform/dynlib/module_table.h"
#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {
namespace {

// A library the system loader maps though nobody asked the table about it yet.
HMODULE FindMappedLibrary(const char* name)
{
    std::string error;
    const SharedObject library = SharedObject::Open(name, SharedObject::Mode::NoLoad, error);
    if (!library) return nullptr;
    const std::string path = RealPath(library.LinkName());
    return path.empty() ? nullptr : ModuleTable::Instance().FindOrAdd(path, path == ExecutablePath());
}

// An entry without a load of ours describes a library someone else mapped, and may since
// have unmapped.
bool StillMapped(HMODULE module)
{
    std::string foreignPath;
    std::uint64_t generation = 0;
    ModuleTable::Instance().Read(module, [&](const HINSTANCE__& entry) {
        if (entry.loads == 0 && !entry.library && !entry.executable) foreignPath = entry.path;
        generation = entry.generation;
    });
    if (foreignPath.empty() || SharedObject::IsLoaded(foreignPath)) return true;
    ModuleTable::Instance().DropIfUnloaded(foreignPath, generation);
    return false;
}

HMODULE FindByName(LPCSTR name)
{
    if (name == nullptr) return ExecutableModule();
    ExecutableModule();  // so that the executable answers to its own name
    HMODULE module = ModuleTable::Instance().FindByName(name);
    if (module != nullptr && StillMapped(module)) return module;
    return FindMappedLibrary(name);
}

HMODULE FindByAddress(const void* address)
{
    const std::optional<AddressOwner> owner = FindAddressOwner(address);
    if (!owner) return nullptr;
    // A library loaded through a descriptor goes by the path it was opened at, not by the name
    // the loader knows it by (its static constructors ask while it loads).
    const std::optional<std::string> opened = PathOfLoaderName(owner->loaderName);
    return ModuleTable::Instance().FindOrAdd(opened ? *opened : owner->path, owner->executable);
}

// A counted handle holds a loader reference like LoadLibrary, so FreeLibrary can balance it.
// Answers the handle counted: null when the library went away since it was found, and another
// handle when its entry was forgotten and made anew meanwhile.
HMODULE AddReference(HMODULE module)
{
    std::string path;
    const bool found = ModuleTable::Instance().With(module, [&](HINSTANCE__& entry) {
        if (entry.loads > 0 || entry.executable) {
            ++entry.loads;
        } else {
            path = entry.path;
        }
    });
    if (!found) return nullptr;
    if (path.empty()) return module;
    std::string error;
    SharedObject library = SharedObject::Open(path.c_str(), SharedObject::Mode::NoLoad, error);
    return library ? ModuleTable::Instance().AddCodeLoad(path, library) : nullptr;
}

DWORD CopyPath(const std::string& path, LPSTR buffer, DWORD size)
{
    if (path.size() < size) {
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return static_cast<DWORD>(path.size());
    }
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    return size;
}

}  // namespace
}  // namespace platform::dynlib

HMODULE GetModuleHandle(LPCSTR name)
{
    try {
        HMODULE module = platform::dynlib::FindByName(name);
        if (module == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
        return module;
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

BOOL GetModuleHandleEx(DWORD flags, LPCSTR nameOrAddress, HMODULE* module)
{
    using namespace platform::dynlib;
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    try {
        *module = (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) != 0 ? FindByAddress(nameOrAddress)
                                                                        : FindByName(nameOrAddress);
        if (*module != nullptr && (flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) == 0) {
            *module = AddReference(*module);
        }
        if (*module == nullptr) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return FALSE;
        }
        return TRUE;
    } catch (...) {
        *module = nullptr;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
}

DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size)
{
    using namespace platform::dynlib;
    try {
        if (buffer == nullptr || size == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        std::string path;
        if (!ModuleTable::Instance().Read(OrExecutable(module), [&](const HINSTANCE__& entry) { path = entry.path; })) {
            buffer[0] = '\0';
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        return CopyPath(path, buffer, size);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}
