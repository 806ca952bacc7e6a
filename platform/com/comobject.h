// One implementation of IUnknown for every coclass.
//
// A coclass states its interfaces and its operations only:
//     class CoNormCode : public platform::ComClass<IQDsnClient> { ... };
// and is created as ComObject<CoNormCode>, which supplies the reference count, aggregation
// (an outer unknown receives every IUnknown call of the listed interfaces) and the module's
// lock count (a live object keeps its module loaded).
#pragma once

#include <atomic>
#include <new>
#include <tuple>
#include <type_traits>

#include "platform/com/unknown.h"

namespace platform {

// Lock count of one module; each module owns its own (see ComModule).
class ModuleLock {
public:
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

protected:
    ~ModuleLock() = default;
};

template <class... Interfaces>
class ComClass : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "a coclass implements at least one interface");
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

public:
    // The interface pointer for iid, or null; no reference is added.
    void* FindInterface(REFIID iid)
    {
        void* found = nullptr;
        (Match<Interfaces, Interfaces>(iid, found) || ...);
        return found;
    }

    // Hooks a coclass may hide: construction that can fail, and clean-up before deletion.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

    // Late-bound calls fail cleanly: calls go through the interface tables.
    HRESULT GetTypeInfoCount(UINT* count)
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info)
    {
        if (!info) return E_POINTER;
        *info = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
    {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    ComClass() = default;
    ~ComClass() = default;
    IUnknown* Identity() { return static_cast<IUnknown*>(static_cast<First*>(this)); }

private:
    template <class Listed, class Candidate>
    bool Match(REFIID iid, void*& found)
    {
        if (iid == Candidate::iid) {
            found = static_cast<Candidate*>(static_cast<Listed*>(this));
            return true;
        }
        if constexpr (std::is_same_v<Candidate, IUnknown>)
            return false;
        else
            return Match<Listed, typename Candidate::base_interface>(iid, found);
    }
};

// The creatable object. Outer unknown null: a plain object. Otherwise the object is aggregated:
// its interfaces delegate IUnknown to the outer object and the inner unknown owns its life.
template <class T>
class ComObject final : public T {
public:
    static HRESULT CreateInstance(ModuleLock* module, IUnknown* outer, REFIID iid, void** object)
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer && iid != IUnknown::iid) return CLASS_E_NOAGGREGATION;
        auto* created = new (std::nothrow) ComObject(module, outer);
        if (!created) return E_OUTOFMEMORY;
        created->inner_.AddRef();
        HRESULT hr = created->FinalConstruct();
        if (SUCCEEDED(hr)) hr = created->inner_.QueryInterface(iid, object);
        created->inner_.Release();
        return hr;
    }

    // A plain object, for code that holds its own objects directly (tests, the host).
    template <class I>
    static HRESULT Create(ModuleLock* module, I** object)
    {
        return CreateInstance(module, nullptr, I::iid, reinterpret_cast<void**>(object));
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        return outer_ ? outer_->QueryInterface(iid, object) : inner_.QueryInterface(iid, object);
    }
    ULONG AddRef() override { return outer_ ? outer_->AddRef() : inner_.AddRef(); }
    ULONG Release() override { return outer_ ? outer_->Release() : inner_.Release(); }

private:
    struct Inner final : IUnknown {
        explicit Inner(ComObject* self) : self_(self) {}
        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            *object = nullptr;
            if (iid == IUnknown::iid && self_->outer_) {
                *object = static_cast<IUnknown*>(this);
                AddRef();
                return S_OK;
            }
            void* found = self_->FindInterface(iid);
            if (!found && iid == IUnknown::iid) found = self_->Identity();
            if (!found) return E_NOINTERFACE;
            *object = found;
            self_->AddRef();
            return S_OK;
        }
        ULONG AddRef() override { return ++refs_; }
        ULONG Release() override
        {
            ULONG left = --refs_;
            if (left == 0) {
                self_->FinalRelease();
                delete self_;
            }
            return left;
        }
        ComObject* self_;
        std::atomic<ULONG> refs_{0};
    };

    ComObject(ModuleLock* module, IUnknown* outer) : inner_(this), outer_(outer), module_(module)
    {
        if (module_) module_->Lock();
    }
    ~ComObject()
    {
        if (module_) module_->Unlock();
    }

    Inner inner_;
    IUnknown* outer_;
    ModuleLock* module_;
};

}  // namespace platform
