// A class factory of a host class that keeps every object it made, in order, so that a test
// can read what a module wrote into an object it created and has long released. Modules create
// from any thread: the list is kept under a lock and read as a copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "host/objects/host_object.h"
#include "platform/com/classfactory.h"

namespace host {

template <class T>
class ObservingClassFactory : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;

    std::vector<platform::ComPtr<T>> Created() const
    {
        const std::lock_guard lock(mutex_);
        return created_;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        try {
            platform::ComPtr<T> made = CreateHostObject<T>();
            if (!made) return E_OUTOFMEMORY;
            const std::lock_guard lock(mutex_);
            // Room made before the hand-out, so the push below cannot throw; grown by doubling,
            // not one place at a time, so that many creations move the list a few times only.
            if (created_.size() == created_.capacity()) created_.reserve(std::max<std::size_t>(16, created_.size() * 2));
            HRESULT hr = made->QueryInterface(iid, object);
            if (SUCCEEDED(hr)) created_.push_back(std::move(made));
            return hr;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }
    // Host classes count in no module's lock.
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    mutable std::mutex mutex_;
    std::vector<platform::ComPtr<T>> created_;
};

}  // namespace host
