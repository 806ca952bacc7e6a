// The member-definition object: what the host asks of the definition as a whole, the option
// words, the reserved slots and the parameters by name.
#include <string>

#include "common/modulecore/out_value.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/timber_module.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

using modulecore::Give;

constexpr LONG kDefinitionVersion = 1;
constexpr LONG kMaterialTimber = 2;
// Answered while memberLength_ is negative, as it is from construction until the host puts a
// length.
constexpr double kNoMemberLength = 1.0;
constexpr double kNoDefaultPointPosition = -1.0;

}  // namespace

HRESULT CoEu5MembDef::GetNonDefaultLoad(LONG* nonDefault) { return Give<LONG>(nonDefault, 0); }

// Both pointers are tested before either is written, so a call that fails leaves the caller's
// values as they were.
HRESULT CoEu5MembDef::GetDefaultPointPositions(double* first, double* second)
{
    if (!first || !second) return E_POINTER;
    *first = *second = kNoDefaultPointPosition;
    return S_OK;
}

HRESULT CoEu5MembDef::GetOption1(LONG* value) { return Give(value, definition_.CodeData.Option1); }

// CheckSection passes Option1 to the load cases from the calculation object's own copy of the
// definition. A value put here therefore has no effect there until that copy is read again, which
// CheckSection does when the case set changes.
HRESULT CoEu5MembDef::PutOption1(LONG value)
{
    definition_.CodeData.Option1 = value;
    return S_OK;
}

// The answer comes from IsPipe, which PutOption2 leaves alone: a host that puts a value still gets
// the definition's own one back.
HRESULT CoEu5MembDef::GetOption2(LONG* value) { return Give(value, definition_.CodeData.IsPipe); }

HRESULT CoEu5MembDef::PutOption2(LONG) { return S_OK; }

HRESULT CoEu5MembDef::Reserved43(LONG, LONG) { return S_OK; }

HRESULT CoEu5MembDef::Reserved44(LONG, LONG* result) { return Give<LONG>(result, 0); }

HRESULT CoEu5MembDef::ExportBuckling(LONG, IUnknown*) { return S_OK; }

HRESULT CoEu5MembDef::ImportBuckling(LONG, IUnknown*) { return S_OK; }

HRESULT CoEu5MembDef::GetCodeParams(IDispatch** params)
{
    // The output is cleared before failing, so a caller that ignores the result finds null and not
    // a stale pointer.
    if (params) *params = nullptr;
    return E_FAIL;
}

HRESULT CoEu5MembDef::PutCodeParams(IDispatch*) { return E_FAIL; }

HRESULT CoEu5MembDef::GetDefinitionVersion(LONG* version) { return Give(version, kDefinitionVersion); }

HRESULT CoEu5MembDef::GetCodeGuid(BSTR* guid)
{
    if (!guid) return E_POINTER;
    *guid = platform::AllocBstr(ThisModuleDefinition().codeGuidText);
    return *guid ? S_OK : E_OUTOFMEMORY;
}

HRESULT CoEu5MembDef::GetMaterialKind(LONG* kind) { return Give(kind, kMaterialTimber); }

// The sign alone marks an unset length: -1.0 gives 1.0, while 0.0 and 4.5 are given as they stand.
// The calculation object compares this value with the one of its last read, so a new length makes
// it read the definition again.
double CoEu5MembDef::HeldMemberLength() const { return memberLength_ >= 0.0 ? memberLength_ : kNoMemberLength; }

HRESULT CoEu5MembDef::GetMemberLength(double* length)
{
    return Give(length, HeldMemberLength());
}

HRESULT CoEu5MembDef::PutMemberLength(double length)
{
    // Stored without a range check; a negative length puts the object back in the unset state.
    memberLength_ = length;
    return S_OK;
}

HRESULT CoEu5MembDef::GetAxisApplies(LONG which, LONG* applies)
{
    if (!applies) return E_POINTER;
    // Covers both subject ranges of this object, 1 and 2 for the axes and 3 and 4 for the flanges;
    // outside them the output stays unwritten.
    if (which < 1 || which > 4) return E_FAIL;
    *applies = 1;
    return S_OK;
}

HRESULT CoEu5MembDef::GetSupportsLoadLevel(LONG, LONG* supports) { return Give<LONG>(supports, 0); }

HRESULT CoEu5MembDef::GetUsesAdjoining(LONG, LONG* uses) { return Give<LONG>(uses, 0); }

HRESULT CoEu5MembDef::Reserved57(LONG*, LONG*, LONG*) { return S_OK; }

HRESULT CoEu5MembDef::Reserved58(LONG, LONG, LONG) { return S_OK; }

HRESULT CoEu5MembDef::Reserved59(LONG, LONG* result, LONG) { return Give<LONG>(result, 0); }

HRESULT CoEu5MembDef::GetParamNames(HostDataStream* stream)
{
    if (!stream || FAILED(stream->Reset())) return E_FAIL;
    const auto* keys = ThisCatalogues().paramKeys;
    return keys != nullptr && keys->ListKeys(stream) ? S_OK : E_FAIL;
}

// A value outside the key's codes is the host's wrong argument; any other failure is E_FAIL.
HRESULT CoEu5MembDef::ParamByName(BSTR name, LONG put, HostDataStream* stream)
{
    const auto* keys = ThisCatalogues().paramKeys;
    if (keys == nullptr) return E_FAIL;
    const std::string key = platform::BstrToUtf8(name);
    // With put 0 the stream receives the key's value; otherwise it supplies the value, which goes
    // into the held definition.
    if (!put) return keys->GetByKey(key, stream, definition_) ? S_OK : E_FAIL;
    const modulecore::ParamPutResult result = keys->SetByKey(key, stream, definition_);
    if (result == modulecore::kParamPutRefused) return E_INVALIDARG;
    return result == modulecore::kParamPutDone ? S_OK : E_FAIL;
}

}  // namespace timberfw
