// The host's member and material data of one member. Bound to a member calculation
// (IQDsnMembCalc slot 13) and a member results object, which the module calls; the host keeps
// it alive while bound. Every slot returns an HRESULT; negative is failure. Stresses in N/m².
#pragma once

#include "platform/com/unknown.h"

struct HostMemberData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{50564710-B595-4520-8D16-9CE5DBCF3771}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    // 9: the material name, a new BSTR that the caller frees.
    virtual HRESULT GetMaterialName(BSTR* name) = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT Reserved11() = 0;
    virtual HRESULT Reserved12() = 0;
    // 13: a material real by host code: 2 modulus of elasticity E, 4 yield strength fy.
    virtual HRESULT GetMaterialReal(LONG code, double* value) = 0;
    virtual HRESULT Reserved14() = 0;
    // 15: a member or material integer by host code.
    virtual HRESULT GetMaterialInt(LONG code, LONG* value) = 0;

protected:
    ~HostMemberData() = default;
};
