#include "platform/com/module.h"

namespace platform {

void ComModule::Init(std::span<const ObjectMapEntry> map, HMODULE instance)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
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
        std::lock_guard<std::mutex> guard(mutex_);
        factories.swap(factories_);
        map = map_;
        map_ = {};
    }
    factories.clear();  // released outside the mutex
    for (const ObjectMapEntry& entry : map)
        if (entry.classMain) entry.classMain(false);
}

LONG ComModule::Lock() { return ++locks_; }

LONG ComModule::Unlock() { return --locks_; }

HRESULT ComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    ComPtr<IClassFactory> factory;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::size_t index = 0;
        while (index < map_.size() && !(map_[index].clsid && *map_[index].clsid == clsid)) ++index;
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
