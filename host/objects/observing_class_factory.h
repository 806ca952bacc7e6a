// The class factory of a host class. It counts the objects it made and keeps none of them, so
// that an object lives exactly as long as the module holds it; a test that reads what a module
// wrote into an object it has long released asks the factory to keep what it makes from then on.
// Several threads may create through one factory.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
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

    std::size_t CreatedCount() const { return createdCount_.load(); }
    // Every object made from now on is kept, in creation order, and logs its calls if it has a log.
    void KeepCreated() { keep_.store(true); }
    // Prepares every object made before it is handed out; set before the class is registered.
    void SetSetup(std::function<void(T&)> setup) { setup_ = std::move(setup); }
    std::vector<platform::ComPtr<T>> Kept() const
    {
        const std::lock_guard lock(mutex_);
        return kept_;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        try {
            platform::ComPtr<T> made = CreateHostObject<T>();
            if (!made) return E_OUTOFMEMORY;
            if (setup_) setup_(*made.Get());
            std::unique_lock lock(mutex_, std::defer_lock);
            if (keep_.load()) {
                if constexpr (requires { made->Log().StartLogging(); }) made->Log().StartLogging();
                lock.lock();
                kept_.push_back(made);  // before the hand-out: a failed push hands out nothing
            }
            const HRESULT hr = made->QueryInterface(iid, object);
            if (FAILED(hr) && lock.owns_lock()) kept_.pop_back();
            if (SUCCEEDED(hr)) createdCount_.fetch_add(1);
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
    std::atomic<std::size_t> createdCount_ = 0;
    std::atomic<bool> keep_ = false;
    mutable std::mutex mutex_;
    std::vector<platform::ComPtr<T>> kept_;
    std::function<void(T&)> setup_;
};

}  // namespace host
