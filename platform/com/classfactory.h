// IClassFactory and the creation function type of an object-map entry.
#pragma once

#include "platform/com/comobject.h"

struct IClassFactory : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{00000001-0000-0000-C000-000000000046}");
    using base_interface = IUnknown;

    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;  // slot 3
    virtual HRESULT LockServer(BOOL lock) = 0;                                       // slot 4

protected:
    ~IClassFactory() = default;
};
inline constexpr IID IID_IClassFactory = IClassFactory::iid;

namespace platform {

using CreateInstanceFn = HRESULT (*)(ModuleLock* module, IUnknown* outer, REFIID iid, void** object);

// The standard factory of one class: creates objects through the class's creation function and
// counts LockServer calls in the module's lock count. A null function makes a class that is
// registered but not creatable yet (CreateInstance answers E_NOTIMPL).
class ClassFactory : public ComClass<IClassFactory> {
public:
    void Bind(ModuleLock* module, CreateInstanceFn create)
    {
        module_ = module;
        create_ = create;
    }
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!create_) return E_NOTIMPL;
        return create_(module_, outer, iid, object);
    }
    HRESULT LockServer(BOOL lock) override
    {
        if (!module_) return S_OK;
        if (lock)
            module_->Lock();
        else
            module_->Unlock();
        return S_OK;
    }

private:
    ModuleLock* module_ = nullptr;
    CreateInstanceFn create_ = nullptr;
};

// A class factory that lives in the host process, for CoRegisterClassObject: creates T objects
// that count in no module's lock.
template <class T>
HRESULT CreateHostClassFactory(IClassFactory** factory)
{
    if (!factory) return E_POINTER;
    HRESULT hr = ComObject<ClassFactory>::Create(nullptr, factory);
    if (SUCCEEDED(hr)) static_cast<ClassFactory*>(*factory)->Bind(nullptr, &ComObject<T>::CreateInstance);
    return hr;
}

}  // namespace platform
