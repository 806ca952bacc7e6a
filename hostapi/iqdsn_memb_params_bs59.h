// The automation view of a BS 5950 member's code parameters: an object that owns its own copy of
// the parameter block. The host gets one from IQDsnMembDefData::GetCodeParams, reads and sets
// single values through it, and hands it back with PutCodeParams. Every slot returns an HRESULT:
// a get with a null out pointer answers E_POINTER and changes nothing; every other call S_OK.
// 16-bit values travel as LONG: a get sign-extends, a put stores the low 16 bits. No put checks
// a range. Calls come on the host's thread.
#pragma once

#include <array>

#include "platform/com/unknown.h"

struct IQDsnMembParamsBS59_2000 : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{CA278783-0862-4A53-8EF5-A3AB1F906EFE}");
    using base_interface = IDispatch;

    // 7-10: buckling type (picture index) about y / z; a put also sets the length factor of the
    // axis to the factor of the stored type.
    virtual HRESULT GetBucklingTypeY(LONG* type) = 0;
    virtual HRESULT PutBucklingTypeY(LONG type) = 0;
    virtual HRESULT GetBucklingTypeZ(LONG* type) = 0;
    virtual HRESULT PutBucklingTypeZ(LONG type) = 0;
    // 11-14: effective-length factors about y / z (-1.0: not a fixed multiple of the length).
    virtual HRESULT GetLengthFactorY(double* factor) = 0;
    virtual HRESULT PutLengthFactorY(double factor) = 0;
    virtual HRESULT GetLengthFactorZ(double* factor) = 0;
    virtual HRESULT PutLengthFactorZ(double factor) = 0;
    // 15-18: strut curve about y / z: 0 from the section, 1..4 curves a..d.
    virtual HRESULT GetCurveY(LONG* curve) = 0;
    virtual HRESULT PutCurveY(LONG curve) = 0;
    virtual HRESULT GetCurveZ(LONG* curve) = 0;
    virtual HRESULT PutCurveZ(LONG curve) = 0;
    // 19, 20: lateral-torsional buckling setting (2: not checked).
    virtual HRESULT GetLaterBuck(LONG* setting) = 0;
    virtual HRESULT PutLaterBuck(LONG setting) = 0;
    // 21-28: restraint types and length factors of the lower and upper flange.
    virtual HRESULT GetLowFlange(LONG* type) = 0;
    virtual HRESULT PutLowFlange(LONG type) = 0;
    virtual HRESULT GetUppFlange(LONG* type) = 0;
    virtual HRESULT PutUppFlange(LONG type) = 0;
    virtual HRESULT GetLowFlangeCoef(double* factor) = 0;
    virtual HRESULT PutLowFlangeCoef(double factor) = 0;
    virtual HRESULT GetUppFlangeCoef(double* factor) = 0;
    virtual HRESULT PutUppFlangeCoef(double factor) = 0;
    // 29-40: the choices of the moment factors mLT, my, mz (picture index; others take the user
    // value) and the user values.
    virtual HRESULT GetTypCoefmLT(LONG* type) = 0;
    virtual HRESULT PutTypCoefmLT(LONG type) = 0;
    virtual HRESULT GetCoefmLT(double* factor) = 0;
    virtual HRESULT PutCoefmLT(double factor) = 0;
    virtual HRESULT GetTypCoefmY(LONG* type) = 0;
    virtual HRESULT PutTypCoefmY(LONG type) = 0;
    virtual HRESULT GetTypCoefmZ(LONG* type) = 0;
    virtual HRESULT PutTypCoefmZ(LONG type) = 0;
    virtual HRESULT GetCoefmY(double* factor) = 0;
    virtual HRESULT PutCoefmY(double factor) = 0;
    virtual HRESULT GetCoefmZ(double* factor) = 0;
    virtual HRESULT PutCoefmZ(double factor) = 0;
    // 41-44: net-area and net shear-area factors.
    virtual HRESULT GetAnetto(double* factor) = 0;
    virtual HRESULT PutAnetto(double factor) = 0;
    virtual HRESULT GetAvnetto(double* factor) = 0;
    virtual HRESULT PutAvnetto(double factor) = 0;
    // 45, 46: the manufacture switch, all 32 bits (nonzero hot-finished, 0 cold-formed).
    virtual HRESULT GetThermique(LONG* value) = 0;
    virtual HRESULT PutThermique(LONG value) = 0;

protected:
    ~IQDsnMembParamsBS59_2000() = default;
};

// The automation names of slots 7 to 46 with their dispatch identifiers, 1 to 40 in slot order.
struct MembParamsBS59Name {
    DISPID id;
    const char* name;
};

inline constexpr std::array<MembParamsBS59Name, 40> kMembParamsBS59Names{{
    {1, "GetBucklingTypeY"},  {2, "PutBucklingTypeY"},  {3, "GetBucklingTypeZ"},  {4, "PutBucklingTypeZ"},
    {5, "GetLengthFactorY"},  {6, "PutLengthFactorY"},  {7, "GetLengthFactorZ"},  {8, "PutLengthFactorZ"},
    {9, "GetCurveY"},         {10, "PutCurveY"},        {11, "GetCurveZ"},        {12, "PutCurveZ"},
    {13, "GetLaterBuck"},     {14, "PutLaterBuck"},     {15, "GetLowFlange"},     {16, "PutLowFlange"},
    {17, "GetUppFlange"},     {18, "PutUppFlange"},     {19, "GetLowFlangeCoef"}, {20, "PutLowFlangeCoef"},
    {21, "GetUppFlangeCoef"}, {22, "PutUppFlangeCoef"}, {23, "GetTypCoefmLT"},    {24, "PutTypCoefmLT"},
    {25, "GetCoefmLT"},       {26, "PutCoefmLT"},       {27, "GetTypCoefmY"},     {28, "PutTypCoefmY"},
    {29, "GetTypCoefmZ"},     {30, "PutTypCoefmZ"},     {31, "GetCoefmY"},        {32, "PutCoefmY"},
    {33, "GetCoefmZ"},        {34, "PutCoefmZ"},        {35, "GetAnetto"},        {36, "PutAnetto"},
    {37, "GetAvnetto"},       {38, "PutAvnetto"},       {39, "GetThermique"},     {40, "PutThermique"},
}};
