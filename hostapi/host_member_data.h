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
    // 13: a material real by host code (a datum number, to timber modules): 2 modulus of
    // elasticity E (timber: E0,mean), 4 yield strength fy, 7 ultimate strength fu; timber
    // strengths 15 fm,k, 16 ft,0,k, 5 fc,0,k, 19 fv,k, 17 ft,90,k, 18 fc,90,k, 11 E0,05, 3 Gmean,
    // 9 unit weight (N/m³). steelru takes code 4 (its material item 3) as the design strength Ry
    // as the host gives it: no partial factor is applied to it.
    virtual HRESULT GetMaterialReal(LONG code, double* value) = 0;
    virtual HRESULT Reserved14() = 0;
    // 15: a member or material integer by host code; timber: 1 material kind (0 solid, 1 glued
    // laminated), 3 wood type (2 hardwood).
    virtual HRESULT GetMaterialInt(LONG code, LONG* value) = 0;

protected:
    ~HostMemberData() = default;
};
