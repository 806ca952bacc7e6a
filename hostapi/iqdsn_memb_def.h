// A member definition of a module: the data side plus what the host asks of the definition as
// a whole, and its parameters by name.
#pragma once

#include "hostapi/iqdsn_memb_def_data.h"

struct IQDsnMembDef : IQDsnMembDefData {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C10-7F98-11D2-990B-00201888053E}");
    using base_interface = IQDsnMembDefData;

    // 49: version of the definition layout.
    virtual HRESULT GetDefinitionVersion(LONG* version) = 0;
    // 50: class identifier of the module's code object in registry form, a new BSTR.
    virtual HRESULT GetCodeGuid(BSTR* guid) = 0;
    // 51: 1 steel, 2 timber.
    virtual HRESULT GetMaterialKind(LONG* kind) = 0;
    // 52, 53: the member length (m), not streamed.
    virtual HRESULT GetMemberLength(double* length) = 0;
    virtual HRESULT PutMemberLength(double length) = 0;
    // 54: whether a buckling length of subject "which" applies (not from adjoining members).
    virtual HRESULT GetAxisApplies(LONG which, LONG* applies) = 0;
    // 55: whether the module uses a load level.
    virtual HRESULT GetSupportsLoadLevel(LONG x, LONG* supports) = 0;
    // 56: whether subject "which" takes its buckling length from adjoining members.
    virtual HRESULT GetUsesAdjoining(LONG which, LONG* uses) = 0;
    // 57-59: reserved; 59 answers 0.
    virtual HRESULT Reserved57(LONG first, LONG second, LONG third) = 0;
    virtual HRESULT Reserved58(LONG first, LONG second, LONG third) = 0;
    virtual HRESULT Reserved59(LONG x, LONG* result, LONG y) = 0;
    // 60: the names of the parameters the module supports, as strings of the stream.
    virtual HRESULT GetParamNames(HostDataStream* stream) = 0;
    // 61: put (nonzero) or get one parameter by name through the stream; a put of a value outside
    // the key's codes answers E_INVALIDARG and changes nothing.
    virtual HRESULT ParamByName(BSTR name, LONG put, HostDataStream* stream) = 0;

protected:
    ~IQDsnMembDef() = default;
};
