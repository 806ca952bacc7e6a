// The member-definition object: its stream, tag, name, lengths, limits and check modes.
#include "common/timberfw/co_eu5_memb_def.h"

#include <cstddef>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/flag_bits.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/precamber_value.h"
#include "common/timberfw/ec5_deflection_limit.h"
#include "common/timberfw/member_data_stream.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

using modulecore::Give;
using modulecore::PutField;
using modulecore::SetFlagBits;
using D = MEMB_Definition;

// The field of subject `which` among those a slot serves, numbered from `first`; null for a
// subject the slot does not serve.
template <class Record, class T, std::size_t N>
T* FieldOf(Record& record, T Record::* const (&fields)[N], LONG first, LONG which)
{
    const LONG index = which - first;
    return index >= 0 && index < static_cast<LONG>(N) ? &(record.*fields[index]) : nullptr;
}

template <class T>
HRESULT GetField(const T* field, T* out)
{
    if (!out) return E_POINTER;
    if (!field) return E_FAIL;
    *out = *field;
    return S_OK;
}

// Subjects 1 and 2 are the axes y and z, 3 and 4 the same directions' final deflections.
constexpr LONG kFirstAxis = 1;
constexpr LONG kFirstFlange = 3;
constexpr SHORT D::*kDeflFlags[] = {&D::DeflFlagsY, &D::DeflFlagsZ};
constexpr double D::*kDispLimits[] = {&D::DispLimitX, &D::DispLimitY};
constexpr double D::*kFinLimits[] = {&D::FinLimitY, &D::FinLimitZ};
constexpr double MEMB_CodeData::*kInitDeflections[] = {&MEMB_CodeData::InitDeflY, &MEMB_CodeData::InitDeflZ};

// One bit of the deflection flags of a direction, set by any value other than 0.
HRESULT PutDeflectionBit(D& record, LONG first, LONG which, SHORT bit, LONG on)
{
    SHORT* flags = FieldOf(record, kDeflFlags, first, which);
    if (!flags) return E_FAIL;
    SetFlagBits(*flags, bit, on != 0);
    return S_OK;
}

HRESULT GetDeflectionBits(D& record, LONG first, LONG which, SHORT mask, LONG* out)
{
    if (!out) return E_POINTER;
    const SHORT* flags = FieldOf(record, kDeflFlags, first, which);
    if (!flags) return E_FAIL;
    *out = *flags & mask;
    return S_OK;
}

double* LengthFactorOf(D& record, LONG which)
{
    return which >= 1 && which <= static_cast<LONG>(record.LengthFactor.size()) ? &record.LengthFactor[which - 1]
                                                                               : nullptr;
}

}  // namespace

HRESULT CoEu5MembDef::Save(HostDataStream* stream)
{
    return MemberDataToHost(definition_, stream) ? S_OK : E_FAIL;
}

// The read starts from the host member library's default definition: a library that cannot be
// loaded fails the load here, inside the module.
HRESULT CoEu5MembDef::Load(HostDataStream* stream)
{
    return modulecore::Guarded([&] { return MemberDataFromHost(stream, definition_) ? S_OK : E_FAIL; });
}

HRESULT CoEu5MembDef::GetTag(LONG* tag) { return Give(tag, tag_); }

HRESULT CoEu5MembDef::PutTag(LONG tag)
{
    tag_ = tag;
    return S_OK;
}

HRESULT CoEu5MembDef::GetName(BSTR* name)
{
    if (!name) return E_POINTER;
    *name = platform::AllocBstr(definition_.Name);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT CoEu5MembDef::PutName(BSTR name)
{
    definition_.Name = platform::BstrToUtf8(name);
    return S_OK;
}

HRESULT CoEu5MembDef::PutLengthFactor(LONG which, double value)
{
    return PutField(LengthFactorOf(definition_, which), value);
}

HRESULT CoEu5MembDef::GetLengthFactor(LONG which, double* value)
{
    return GetField<double>(LengthFactorOf(definition_, which), value);
}

HRESULT CoEu5MembDef::PutAxisFlag(LONG which, LONG on)
{
    return PutDeflectionBit(definition_, kFirstAxis, which, kDeflDisplacementBit, on);
}

// The bit itself: 0 or 2.
HRESULT CoEu5MembDef::GetAxisFlag(LONG which, LONG* on)
{
    return GetDeflectionBits(definition_, kFirstAxis, which, kDeflDisplacementBit, on);
}

HRESULT CoEu5MembDef::PutAxisValue(LONG which, double value)
{
    return PutField(FieldOf(definition_, kDispLimits, kFirstAxis, which), value);
}

HRESULT CoEu5MembDef::GetAxisValue(LONG which, double* value)
{
    return GetField<double>(FieldOf(definition_, kDispLimits, kFirstAxis, which), value);
}

HRESULT CoEu5MembDef::PutFlangeFlag(LONG which, LONG on)
{
    return PutDeflectionBit(definition_, kFirstFlange, which, kDeflFinalBit, on);
}

// Either deflection check of the direction counts as on: 1, else 0.
HRESULT CoEu5MembDef::GetFlangeFlag(LONG which, LONG* on)
{
    const HRESULT hr = GetDeflectionBits(definition_, kFirstFlange, which, kDeflFinalBit | kDeflInstantBit, on);
    if (hr == S_OK) *on = *on != 0 ? 1 : 0;
    return hr;
}

HRESULT CoEu5MembDef::PutFlangeValue(LONG which, double value)
{
    return PutField(FieldOf(definition_, kFinLimits, kFirstFlange, which), value);
}

HRESULT CoEu5MembDef::GetFlangeValue(LONG which, double* value)
{
    return GetField<double>(FieldOf(definition_, kFinLimits, kFirstFlange, which), value);
}

// 1: no initial deflection; 2 and 3: on, with the second option off or on.
HRESULT CoEu5MembDef::PutCheckMode(LONG mode)
{
    if (mode < 1 || mode > 3) return E_FAIL;
    MEMB_CodeData& code = definition_.CodeData;
    code.CheckSwitch = mode == 1 ? 0 : 1;
    if (mode != 1) code.CheckOption2 = mode == 3 ? 1 : 0;
    return S_OK;
}

HRESULT CoEu5MembDef::GetCheckMode(LONG* mode)
{
    const MEMB_CodeData& code = definition_.CodeData;
    if (code.CheckSwitch == 0) return Give<LONG>(mode, 1);
    return Give<LONG>(mode, code.CheckOption2 != 0 ? 3 : 2);
}

HRESULT CoEu5MembDef::PutModeValue(LONG which, double value)
{
    return modulecore::PutPrecamber(FieldOf(definition_.CodeData, kInitDeflections, kFirstAxis, which), value);
}

HRESULT CoEu5MembDef::GetModeValue(LONG which, double* value)
{
    return GetField<double>(FieldOf(definition_.CodeData, kInitDeflections, kFirstAxis, which), value);
}

}  // namespace timberfw
