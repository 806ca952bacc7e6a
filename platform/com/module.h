// The COM server side of one module: its object map, its class factories and its lock count.
// Each module owns one ComModule (its own object map and lock count, never shared).
#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "platform/com/classfactory.h"
#include "platform/com/comptr.h"
#include "platform/dynlib/dynlib.h"

namespace platform {

struct ObjectMapEntry {
    const CLSID* clsid;
    CreateInstanceFn create;               // null: registered, not creatable yet
    void (*classMain)(bool starting);      // per-class start and end hook, may be null
};

class ComModule final : public ModuleLock {
public:
    ComModule() = default;
    ComModule(const ComModule&) = delete;
    ComModule& operator=(const ComModule&) = delete;

    // Process attach: keeps the map and the module handle, calls every start hook.
    void Init(std::span<const ObjectMapEntry> map, HMODULE instance);
    // Process detach: releases the class factories and calls every end hook.
    void Term();

    LONG Lock() override;
    LONG Unlock() override;
    LONG GetLockCount() const { return locks_.load(); }

    // The class's factory, created on first request and kept until Term; asked for iid.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);
    // S_OK when no object is alive and no server lock is held, S_FALSE otherwise.
    HRESULT CanUnloadNow() const { return locks_.load() == 0 ? S_OK : S_FALSE; }

    HMODULE Instance() const { return instance_; }
    std::span<const ObjectMapEntry> ObjectMap() const { return map_; }

private:
    std::span<const ObjectMapEntry> map_;
    HMODULE instance_ = nullptr;
    std::atomic<LONG> locks_{0};
    std::mutex mutex_;
    std::vector<ComPtr<IClassFactory>> factories_;  // one per map entry, filled on demand
};

}  // namespace platform
