// The COM server side of one module: its object map, its class factories and its lock count.
// Each module owns one ComModule (its own object map and lock count, never shared). Threads
// create objects at once: the lock count is kept per thread and summed when asked, and a class
// factory once made is handed out under a read lock.
#pragma once

#include <span>
#include <vector>

#include "platform/com/classfactory.h"
#include "platform/com/comptr.h"
#include "platform/dynlib/dynlib.h"
#include "platform/sync/read_mostly_mutex.h"
#include "platform/sync/spread_count.h"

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

    void Lock() override { locks_.Raise(); }
    void Unlock() override { locks_.Lower(); }
    // Exact while no thread creates or releases an object; meanwhile never 0 while an object
    // lives across the call.
    LONG GetLockCount() const { return static_cast<LONG>(locks_.Value()); }

    // The class's factory, created on first request and kept until Term; asked for iid.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);
    // S_OK when no object is alive and no server lock is held, S_FALSE otherwise.
    HRESULT CanUnloadNow() const { return GetLockCount() == 0 ? S_OK : S_FALSE; }

    HMODULE Instance() const { return instance_; }
    std::span<const ObjectMapEntry> ObjectMap() const { return map_; }

private:
    std::span<const ObjectMapEntry> map_;
    HMODULE instance_ = nullptr;
    // The map entry of a class; the map's size when it has none. Under mutex_.
    std::size_t IndexOf(REFCLSID clsid) const;

    sync::SpreadCount locks_;
    sync::ReadMostlyMutex mutex_;
    std::vector<ComPtr<IClassFactory>> factories_;  // one per map entry, filled on demand
};

}  // namespace platform
