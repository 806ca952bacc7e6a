#include "platform/com/module.h"

#include <mutex>
#include <shared_mutex>

namespace platform {

void ComModule::Init(std::span<const ObjectMapEntry> map, HMODULE instance)
{
    {
        const std::lock_guard guard(mutex_);
        map_ = map;
        instance_ = instance;
        factories_.clear();
        factories_.resize(map.size());
    }
    for (const ObjectMapEntry& entry : map)
        if (entry.classMain) entry.classMain(true);
}

void ComModule::Term()
{
    std::vector<ComPtr<IClassFactory>> factories;
    std::span<const ObjectMapEntry> map;
    {
        const std::lock_guard guard(mutex_);
        factories.swap(factories_);
        map = map_;
        map_ = {};
    }
    factories.clear();  // released outside the mutex
    for (const ObjectMapEntry& entry : map)
        if (entry.classMain) entry.classMain(false);
}

std::size_t ComModule::IndexOf(REFCLSID clsid) const
{
    std::size_t index = 0;
    while (index < map_.size() && !(map_[index].clsid && *map_[index].clsid == clsid)) ++index;
    return index;
}

HRESULT ComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    {
        // The factory made already, asked under the read lock, which keeps it until the answer
        // holds a reference of its own.
        const std::shared_lock lock(mutex_);
        const std::size_t index = IndexOf(clsid);
        if (index == map_.size()) return CLASS_E_CLASSNOTAVAILABLE;
        if (const ComPtr<IClassFactory>& made = factories_[index]) return made->QueryInterface(iid, object);
    }
    ComPtr<IClassFactory> factory;
    {
        const std::lock_guard guard(mutex_);
        const std::size_t index = IndexOf(clsid);  // the map may have changed in between
        if (index == map_.size()) return CLASS_E_CLASSNOTAVAILABLE;
        ComPtr<IClassFactory>& slot = factories_[index];
        if (!slot) {
            // The factory counts in no lock: a module that only holds its factories can unload.
            HRESULT hr = ComObject<ClassFactory>::Create(nullptr, slot.Out());
            if (FAILED(hr)) return hr;
            static_cast<ClassFactory*>(slot.Get())->Bind(this, map_[index].create);
        }
        factory = slot;
    }
    return factory->QueryInterface(iid, object);
}

}  // namespace platform
