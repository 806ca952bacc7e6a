#include "platform/dynlib/shared_object.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/dynlib/library_search.h"

namespace platform::dynlib {
namespace {

int OpenFlags(SharedObject::Mode mode)
{
    // RTLD_LOCAL keeps every module's symbols to itself.
    const int flags = RTLD_NOW | RTLD_LOCAL;
    return mode == SharedObject::Mode::NoLoad ? (flags | RTLD_NOLOAD) : flags;
}

const link_map* LinkMapOf(void* handle)
{
    link_map* map = nullptr;
    if (handle == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

const link_map* ExecutableLinkMap()
{
    static const link_map* const map = [] {
        std::string error;
        const SharedObject self = SharedObject::Open(nullptr, SharedObject::Mode::NoLoad, error);
        return LinkMapOf(self.get());
    }();
    return map;
}

const link_map* LinkMapOfAddress(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return map;
}

}  // namespace

SharedObject SharedObject::Open(const char* path, Mode mode, std::string& error)
{
    void* handle = dlopen(path, OpenFlags(mode));
    if (handle == nullptr) {
        const char* message = dlerror();
        error = message != nullptr ? message : "the loader refused the library";
    }
    return SharedObject(handle);
}

bool SharedObject::IsLoaded(const std::string& path)
{
    std::string error;
    return static_cast<bool>(Open(path.c_str(), Mode::NoLoad, error));
}

SharedObject& SharedObject::operator=(SharedObject&& other) noexcept
{
    if (this != &other) {
        Close();
        handle_ = other.Release();
    }
    return *this;
}

void SharedObject::Close()
{
    if (void* handle = Release()) dlclose(handle);
}

void* SharedObject::Release()
{
    void* handle = handle_;
    handle_ = nullptr;
    return handle;
}

std::string SharedObject::LinkName() const
{
    const link_map* map = LinkMapOf(handle_);
    return map != nullptr && map->l_name != nullptr ? map->l_name : "";
}

std::optional<AddressOwner> FindAddressOwner(const void* address)
{
    const link_map* map = LinkMapOfAddress(address);
    if (map == nullptr) return std::nullopt;
    if (map == ExecutableLinkMap()) return AddressOwner{ExecutablePath(), {}, true};
    if (map->l_name == nullptr || map->l_name[0] == '\0') return std::nullopt;
    std::string path = RealPath(map->l_name);
    if (path.empty()) path = map->l_name;  // the vDSO has no file
    return AddressOwner{std::move(path), map->l_name, false};
}

bool HoldsAddress(void* handle, const void* address)
{
    const link_map* owner = LinkMapOf(handle);
    return owner != nullptr && LinkMapOfAddress(address) == owner;
}

}  // namespace platform::dynlib
