// A member definition of a module, made by the code service (slot 7): the data side plus what
// the host asks of the definition as a whole, and its parameters by name. The host holds it for
// as long as the member keeps its definition. A null out pointer answers E_POINTER.
#pragma once

#include "hostapi/iqdsn_memb_def_data.h"

struct IQDsnMembDef : IQDsnMembDefData {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C10-7F98-11D2-990B-00201888053E}");
    using base_interface = IQDsnMembDefData;

    // 49: version of the definition layout, which the host stores with the saved record.
    virtual HRESULT GetDefinitionVersion(LONG* version) = 0;
    // 50: class identifier of the module's code object in registry form, a new BSTR the host
    // frees: by it the host finds the module of a stored definition.
    virtual HRESULT GetCodeGuid(BSTR* guid) = 0;
    // 51: the material the module checks: 1 steel, 2 timber.
    virtual HRESULT GetMaterialKind(LONG* kind) = 0;
    // 52, 53: the member length (m), which relative buckling lengths refer to; not streamed.
    // (GetLimitValue and PutLimitValue in the timber modules' texts.)
    virtual HRESULT GetMemberLength(double* length) = 0;
    virtual HRESULT PutMemberLength(double length) = 0;
    // 54: whether a buckling length of subject "which" applies (not from adjoining members).
    virtual HRESULT GetAxisApplies(LONG which, LONG* applies) = 0;
    // 55: whether the module uses a load level.
    virtual HRESULT GetSupportsLoadLevel(LONG x, LONG* supports) = 0;
    // 56: whether subject "which" takes its buckling length from adjoining members.
    virtual HRESULT GetUsesAdjoining(LONG which, LONG* uses) = 0;
    // 57: three outs through which a module may describe its adjoining-member axes (the first
    // out, then y's and z's kinds); a module without that description leaves them untouched.
    virtual HRESULT Reserved57(LONG* first, LONG* second, LONG* third) = 0;
    // 58, 59: reserved; the host reads nothing from them.
    virtual HRESULT Reserved58(LONG first, LONG second, LONG third) = 0;
    virtual HRESULT Reserved59(LONG x, LONG* result, LONG y) = 0;
    // 60: the names of the parameters the module supports, as strings of the caller's stream,
    // which the module resets first.
    virtual HRESULT GetParamNames(HostDataStream* stream) = 0;
    // 61: put (nonzero) or get one parameter by name through the caller's stream, in the key's
    // layout of longs and doubles. A put of a value outside the key's codes answers E_INVALIDARG
    // and changes nothing; an unknown key, or values the stream does not hold, E_FAIL.
    virtual HRESULT ParamByName(BSTR name, LONG put, HostDataStream* stream) = 0;

protected:
    ~IQDsnMembDef() = default;
};
