// The BS parameter object: an automation view of its own copy of a BS59_MembParams block, which
// the member definition hands the host (GetCodeParams) and takes back (PutCodeParams).
#pragma once

#include "hostapi/iqdsn_memb_params_bs59.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "platform/com/comobject.h"

namespace steeluk {

// The module's own access to the block of a parameter object. Its identifier is private to the
// module: an object of another binary never answers it, so a block is taken only from this
// module's own class, with no cast across binaries.
struct IBs59ParamsBlock : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{140EC96B-4D04-4991-BCCF-DDD163930616}");
    using base_interface = IUnknown;

    // Copies the whole block into the object / out of it.
    virtual void SetParams(const BS59_MembParams& source) = 0;
    virtual BS59_MembParams GetParams() const = 0;

protected:
    ~IBs59ParamsBlock() = default;
};

class CoNormMembParamsBS59_2000 : public platform::ComClass<IQDsnMembParamsBS59_2000, IBs59ParamsBlock> {
public:
    void SetParams(const BS59_MembParams& source) override { params_ = source; }
    BS59_MembParams GetParams() const override { return params_; }

    HRESULT GetBucklingTypeY(LONG* type) override { return GetShort<&BS59_MembParams::SuppCondY>(type); }
    HRESULT PutBucklingTypeY(LONG type) override;
    HRESULT GetBucklingTypeZ(LONG* type) override { return GetShort<&BS59_MembParams::SuppCondZ>(type); }
    HRESULT PutBucklingTypeZ(LONG type) override;
    HRESULT GetLengthFactorY(double* factor) override { return GetValue<&BS59_MembParams::CoefY>(factor); }
    HRESULT PutLengthFactorY(double factor) override { return PutValue<&BS59_MembParams::CoefY>(factor); }
    HRESULT GetLengthFactorZ(double* factor) override { return GetValue<&BS59_MembParams::CoefZ>(factor); }
    HRESULT PutLengthFactorZ(double factor) override { return PutValue<&BS59_MembParams::CoefZ>(factor); }
    HRESULT GetCurveY(LONG* curve) override { return GetShort<&BS59_MembParams::CurveY>(curve); }
    HRESULT PutCurveY(LONG curve) override { return PutShort<&BS59_MembParams::CurveY>(curve); }
    HRESULT GetCurveZ(LONG* curve) override { return GetShort<&BS59_MembParams::CurveZ>(curve); }
    HRESULT PutCurveZ(LONG curve) override { return PutShort<&BS59_MembParams::CurveZ>(curve); }
    HRESULT GetLaterBuck(LONG* setting) override { return GetShort<&BS59_MembParams::LaterBuck>(setting); }
    HRESULT PutLaterBuck(LONG setting) override { return PutShort<&BS59_MembParams::LaterBuck>(setting); }
    HRESULT GetLowFlange(LONG* type) override { return GetShort<&BS59_MembParams::LowFlange>(type); }
    HRESULT PutLowFlange(LONG type) override { return PutShort<&BS59_MembParams::LowFlange>(type); }
    HRESULT GetUppFlange(LONG* type) override { return GetShort<&BS59_MembParams::UppFlange>(type); }
    HRESULT PutUppFlange(LONG type) override { return PutShort<&BS59_MembParams::UppFlange>(type); }
    HRESULT GetLowFlangeCoef(double* factor) override { return GetValue<&BS59_MembParams::LowFlangeCoef>(factor); }
    HRESULT PutLowFlangeCoef(double factor) override { return PutValue<&BS59_MembParams::LowFlangeCoef>(factor); }
    HRESULT GetUppFlangeCoef(double* factor) override { return GetValue<&BS59_MembParams::UppFlangeCoef>(factor); }
    HRESULT PutUppFlangeCoef(double factor) override { return PutValue<&BS59_MembParams::UppFlangeCoef>(factor); }
    HRESULT GetTypCoefmLT(LONG* type) override { return GetShort<&BS59_MembParams::TypCoefmLT>(type); }
    HRESULT PutTypCoefmLT(LONG type) override { return PutShort<&BS59_MembParams::TypCoefmLT>(type); }
    HRESULT GetCoefmLT(double* factor) override { return GetValue<&BS59_MembParams::CoefmLT>(factor); }
    HRESULT PutCoefmLT(double factor) override { return PutValue<&BS59_MembParams::CoefmLT>(factor); }
    HRESULT GetTypCoefmY(LONG* type) override { return GetShort<&BS59_MembParams::TypCoefmY>(type); }
    HRESULT PutTypCoefmY(LONG type) override { return PutShort<&BS59_MembParams::TypCoefmY>(type); }
    HRESULT GetTypCoefmZ(LONG* type) override { return GetShort<&BS59_MembParams::TypCoefmZ>(type); }
    HRESULT PutTypCoefmZ(LONG type) override { return PutShort<&BS59_MembParams::TypCoefmZ>(type); }
    HRESULT GetCoefmY(double* factor) override { return GetValue<&BS59_MembParams::CoefmY>(factor); }
    HRESULT PutCoefmY(double factor) override { return PutValue<&BS59_MembParams::CoefmY>(factor); }
    HRESULT GetCoefmZ(double* factor) override { return GetValue<&BS59_MembParams::CoefmZ>(factor); }
    HRESULT PutCoefmZ(double factor) override { return PutValue<&BS59_MembParams::CoefmZ>(factor); }
    HRESULT GetAnetto(double* factor) override { return GetValue<&BS59_MembParams::Anetto>(factor); }
    HRESULT PutAnetto(double factor) override { return PutValue<&BS59_MembParams::Anetto>(factor); }
    HRESULT GetAvnetto(double* factor) override { return GetValue<&BS59_MembParams::Avnetto>(factor); }
    HRESULT PutAvnetto(double factor) override { return PutValue<&BS59_MembParams::Avnetto>(factor); }
    HRESULT GetThermique(LONG* value) override { return GetValue<&BS59_MembParams::Thermique>(value); }
    HRESULT PutThermique(LONG value) override { return PutValue<&BS59_MembParams::Thermique>(value); }

private:
    // A 16-bit field sign-extended into the long.
    template <SHORT BS59_MembParams::*Field>
    HRESULT GetShort(LONG* out) const
    {
        if (!out) return E_POINTER;
        *out = params_.*Field;
        return S_OK;
    }
    // The low 16 bits of the long.
    template <SHORT BS59_MembParams::*Field>
    HRESULT PutShort(LONG value)
    {
        params_.*Field = LowBits(value);
        return S_OK;
    }
    template <auto Field, class T>
    HRESULT GetValue(T* out) const
    {
        if (!out) return E_POINTER;
        *out = params_.*Field;
        return S_OK;
    }
    template <auto Field, class T>
    HRESULT PutValue(T value)
    {
        params_.*Field = value;
        return S_OK;
    }
    static SHORT LowBits(LONG value);

    BS59_MembParams params_;
};

// Copies the block of a parameter object of this module into params: E_POINTER for a null
// object, E_FAIL for an object that is not this module's parameter class (params unchanged).
HRESULT ParamsOfObject(IUnknown* object, BS59_MembParams& params);
// Copies params into a parameter object of this module, with the same answers.
HRESULT PutParamsIntoObject(IUnknown* object, const BS59_MembParams& params);

}  // namespace steeluk
