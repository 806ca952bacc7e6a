// IUnknown and IDispatch, their virtual functions in slot order.
//
// An interface states its identifier as `iid` and the interface it extends as `base_interface`;
// ComClass answers QueryInterface for a listed interface and every base up to IUnknown.
// Interfaces have no virtual destructor: an object ends through Release.
#pragma once

#include "platform/com/guid.h"

struct ITypeInfo;
struct VARIANT;
struct DISPPARAMS;
struct EXCEPINFO;

struct IUnknown {
    static constexpr IID iid = platform::MakeGuid("{00000000-0000-0000-C000-000000000046}");

    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;  // slot 0
    virtual ULONG AddRef() = 0;                                       // slot 1
    virtual ULONG Release() = 0;                                      // slot 2

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{00020400-0000-0000-C000-000000000046}");
    using base_interface = IUnknown;

    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;                                   // slot 3
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;          // slot 4
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                  DISPID* ids) = 0;                                      // slot 5
    virtual HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* argError) = 0;   // slot 6

protected:
    ~IDispatch() = default;
};

inline constexpr IID IID_IUnknown = IUnknown::iid;
inline constexpr IID IID_IDispatch = IDispatch::iid;

namespace platform {
template <class I>
constexpr const IID& IidOf()
{
    return I::iid;
}
}  // namespace platform
