// The member definition object: what the host asks of the definition as a whole, the option
// words, the reserved slots and the parameters by name.
#include "common/codefw/co_norm_memb_def.h"

#include "common/codefw/adjoin_data.h"
#include "common/codefw/code_module.h"
#include "common/codefw/norm_param_keys.h"
#include "platform/com/bstr.h"
#include "common/modulecore/out_value.h"

namespace codefw {
namespace {

using modulecore::Give;

constexpr LONG kDefinitionVersion = 1;

const ObjectAnswers& Answers() { return ThisModule().Definition().answers; }

}  // namespace

bool CoNormMembDef::UsesAdjoining(LONG which) const
{
    return IsAdjoiningType(ThisModuleDefinition().adjoining, which == 1 ? record_.buckTypeY : record_.buckTypeZ);
}

HRESULT CoNormMembDef::GetNonDefaultLoad(LONG* nonDefault)
{
    if (const std::optional<LONG>& fixed = Answers().nonDefaultLoad) return Give(nonDefault, *fixed);
    return Give<LONG>(nonDefault, record_.lbmType1 == 1 && record_.lbmType2 == 1 ? 0 : 1);
}

HRESULT CoNormMembDef::GetDefaultPointPositions(double* first, double* second)
{
    if (!first || !second) return E_POINTER;
    *first = Answers().defaultPointPositions[0];
    *second = Answers().defaultPointPositions[1];
    return S_OK;
}

HRESULT CoNormMembDef::GetOption1(LONG* value) { return Give(value, record_.deflOption); }

HRESULT CoNormMembDef::PutOption1(LONG value)
{
    record_.deflOption = value;
    return S_OK;
}

HRESULT CoNormMembDef::GetOption2(LONG* value) { return Give<LONG>(value, Answers().option2InRecord ? record_.isPipe : 0); }

HRESULT CoNormMembDef::PutOption2(LONG value)
{
    if (Answers().option2InRecord) record_.isPipe = value;
    return S_OK;
}

HRESULT CoNormMembDef::Reserved43(LONG, LONG) { return S_OK; }

HRESULT CoNormMembDef::Reserved44(LONG, LONG* result) { return Give(result, Answers().reserved44); }

HRESULT CoNormMembDef::GetCodeParams(IDispatch** params)
{
    if (params) *params = nullptr;
    return E_FAIL;
}

HRESULT CoNormMembDef::PutCodeParams(IDispatch*) { return E_FAIL; }

HRESULT CoNormMembDef::GetDefinitionVersion(LONG* version) { return Give(version, kDefinitionVersion); }

HRESULT CoNormMembDef::GetCodeGuid(BSTR* guid)
{
    if (!guid) return E_POINTER;
    *guid = platform::AllocBstr(platform::GuidToString(*ThisModule().Identity().codeClsid));
    return *guid ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::GetMaterialKind(LONG* kind) { return Give(kind, Answers().materialKind); }

HRESULT CoNormMembDef::GetMemberLength(double* length) { return Give(length, memberLength_); }

HRESULT CoNormMembDef::PutMemberLength(double length)
{
    memberLength_ = length;
    return S_OK;
}

HRESULT CoNormMembDef::GetAxisApplies(LONG which, LONG* applies)
{
    if (!applies) return E_POINTER;
    if (which == 1 || which == 2) return Give<LONG>(applies, UsesAdjoining(which) ? 0 : 1);
    if (which == 3 || which == 4) return Give(applies, Answers().flangeAxisApplies);
    return E_FAIL;
}

HRESULT CoNormMembDef::GetSupportsLoadLevel(LONG, LONG* supports)
{
    return Give(supports, Answers().supportsLoadLevel);
}

HRESULT CoNormMembDef::GetUsesAdjoining(LONG which, LONG* uses)
{
    if (!uses) return E_POINTER;
    if (which == 1 || which == 2) return Give<LONG>(uses, UsesAdjoining(which) ? 1 : 0);
    if (which == 3 || which == 4) return Give(uses, Answers().flangeUsesAdjoining);
    return E_FAIL;
}

HRESULT CoNormMembDef::Reserved57(LONG, LONG, LONG) { return S_OK; }

HRESULT CoNormMembDef::Reserved58(LONG, LONG, LONG) { return S_OK; }

HRESULT CoNormMembDef::Reserved59(LONG, LONG* result, LONG) { return Give<LONG>(result, 0); }

HRESULT CoNormMembDef::GetParamNames(HostDataStream* stream)
{
    if (!stream || FAILED(stream->Reset())) return E_FAIL;
    return ListKeys(stream) ? S_OK : E_FAIL;
}

// A value outside the key's codes is the host's wrong argument; any other failure is E_FAIL.
HRESULT CoNormMembDef::ParamByName(BSTR name, LONG put, HostDataStream* stream)
{
    const std::string key = platform::BstrToUtf8(name);
    if (!put) return GetByKey(key, stream, record_) ? S_OK : E_FAIL;
    const modulecore::ParamPutResult result = SetByKey(key, stream, record_);
    if (result == modulecore::kParamPutRefused) return E_INVALIDARG;
    if (result != modulecore::kParamPutDone) return E_FAIL;
    changed_ = true;
    return S_OK;
}

}  // namespace codefw
