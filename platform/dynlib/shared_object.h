// The system's dynamic loader: an owned dlopen reference, and which object holds an address.
#pragma once

#include <optional>
#include <string>

namespace platform::dynlib {

class SharedObject {
public:
    enum class Mode {
        Load,    // map the file if it is not mapped yet
        NoLoad,  // only take one more reference on an object already mapped
    };

    SharedObject() = default;
    // A null path names the executable. On failure the object is empty and error holds the
    // loader's message.
    static SharedObject Open(const char* path, Mode mode, std::string& error);
    // True while the loader still holds the file mapped.
    static bool IsLoaded(const std::string& path);

    SharedObject(SharedObject&& other) noexcept : handle_(other.Release()) {}
    SharedObject& operator=(SharedObject&& other) noexcept;
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    ~SharedObject() { Close(); }

    // Drops the reference; the loader unmaps the object with its last one, running its
    // static destructors.
    void Close();
    void* get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // The path the loader mapped, as it recorded it.
    std::string LinkName() const;

private:
    explicit SharedObject(void* handle) : handle_(handle) {}
    void* Release();

    void* handle_ = nullptr;
};

struct AddressOwner {
    std::string path;  // real path
    std::string loaderName;  // the name the loader mapped it by
    bool executable = false;
};

// The mapped object (the executable or a shared object) that holds an address.
std::optional<AddressOwner> FindAddressOwner(const void* address);
// True when the address lies in the object that a loader handle (SharedObject::get) names:
// the loader's own records compared, no path resolved.
bool HoldsAddress(void* handle, const void* address);

}  // namespace platform::dynlib
