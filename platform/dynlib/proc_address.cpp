#include <dlfcn.h>

#include <cstdint>
#include <string>

#include "platform/dynlib/module_table.h"
#include "platform/dynlib/shared_object.h"

namespace platform::dynlib {
namespace {

struct Target {
    std::string path;
    void* library = nullptr;
    bool resourceOnly = false;
    bool executable = false;
};

// Ordinals (numbers in a name pointer) are not exported here.
bool IsOrdinal(LPCSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

void* FindSymbol(const Target& target, const char* name)
{
    // A library we do not hold a reference on (the executable, or one the system loader
    // mapped for someone else) gets a temporary one.
    SharedObject temporary;
    void* handle = target.library;
    if (handle == nullptr) {
        std::string error;
        temporary = SharedObject::Open(target.executable ? nullptr : target.path.c_str(),
                                       SharedObject::Mode::NoLoad, error);
        handle = temporary.get();
    }
    if (handle == nullptr) return nullptr;
    void* symbol = dlsym(handle, name);
    // dlsym also searches the library's dependencies; an export of another library is not
    // this one's.
    return symbol != nullptr && HoldsAddress(handle, symbol) ? symbol : nullptr;
}

}  // namespace
}  // namespace platform::dynlib

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    using namespace platform::dynlib;
    try {
        Target target;
        const bool known = ModuleTable::Instance().Read(OrExecutable(module), [&](const HINSTANCE__& entry) {
            target = {entry.path, entry.library.get(), entry.resourceOnly, entry.executable};
        });
        if (!known) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        void* symbol = target.resourceOnly || IsOrdinal(name) ? nullptr : FindSymbol(target, name);
        if (symbol == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
        return reinterpret_cast<FARPROC>(symbol);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}
