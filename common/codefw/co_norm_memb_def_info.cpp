// The member definition object: what the host asks of the definition as a whole, the option
// words, the reserved slots and the parameters by name.
#include "common/codefw/co_norm_memb_def.h"

#include "common/codefw/adjoin_data.h"
#include "common/codefw/code_module.h"
#include "common/codefw/picture_coefficients.h"
#include "platform/com/bstr.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"

#include <utility>

namespace codefw {
namespace {

using modulecore::Give;

// Answers what the host asks of a definition as a whole, from the module's fixed answers, its
// optional hooks or the record's fields, depending on the slot. Where a hook is absent, the slot
// falls back to a fixed answer, a plain success or a failure. The two option words share one
// getter and one setter, which turn a missing field into E_FAIL. Parameters by name go through a
// host stream, and a successful put marks the definition changed, so that the next save or copy
// recomputes its factors.
constexpr LONG kDefinitionVersion = 1;

const ObjectAnswers& Answers() { return ThisModule().Definition().answers; }
const DefinitionHooks& Hooks() { return ThisModuleDefinition().definitionObject; }

// The out of slot 57 for an axis of length type type: its kind, or as it was without a row.
void GiveAdjoiningKind(const AdjoiningKindAnswer& answer, const SHORT* type, LONG& out)
{
    if (const LONG* kind = type ? KindOfType(answer.kinds, *type) : nullptr) out = *kind;
}

}  // namespace

bool CoNormMembDef::UsesAdjoining(LONG which) const
{
    // Only 1 picks the first axis and any other number the second, so callers test for 1 or 2
    // beforehand, as GetAxisApplies and GetUsesAdjoining do.
    const SHORT* type = record_->Parts().lengthTypes[which == 1 ? 0 : 1];
    return type && IsAdjoiningType(ThisModuleDefinition().adjoining, *type);
}

// Both load types 1 is the default load; a record without them keeps the default.
HRESULT CoNormMembDef::GetNonDefaultLoad(LONG* nonDefault)
{
    // A fixed answer of the module wins, and the record is then not looked at.
    if (const std::optional<LONG>& fixed = Answers().nonDefaultLoad) return Give(nonDefault, *fixed);
    const ConstRecordParts parts = std::as_const(*record_).Parts();
    // Types 1 and 1 answer 0, types 1 and 2 answer 1, and a missing type answers 0. The null tests
    // have to stay ahead of the reads.
    const bool byDefault = !parts.loadTypes[0] || !parts.loadTypes[1] || (*parts.loadTypes[0] == 1 && *parts.loadTypes[1] == 1);
    return Give<LONG>(nonDefault, byDefault ? 0 : 1);
}

// The host's option word which (0, 1), or null when the record keeps none.
LONG* CoNormMembDef::Option(int which)
{
    return record_->Parts().options[which];
}

HRESULT CoNormMembDef::GetDefaultPointPositions(double* first, double* second)
{
    // Both pointers are tested before either is written, so a failure leaves both values alone.
    if (!first || !second) return E_POINTER;
    *first = Answers().defaultPointPositions[0];
    *second = Answers().defaultPointPositions[1];
    return S_OK;
}

HRESULT CoNormMembDef::GetOption1(LONG* value) { return GetOption(0, value); }

HRESULT CoNormMembDef::PutOption1(LONG value) { return PutOption(0, value); }

HRESULT CoNormMembDef::GetOption2(LONG* value)
{
    // Without a second option in the record the getter answers 0 and the setter accepts any value
    // and drops it, so a value put is not read back.
    return Answers().option2InRecord ? GetOption(1, value) : Give<LONG>(value, 0);
}

HRESULT CoNormMembDef::PutOption2(LONG value) { return Answers().option2InRecord ? PutOption(1, value) : S_OK; }

HRESULT CoNormMembDef::GetOption(int which, LONG* value)
{
    if (!value) return E_POINTER;
    const LONG* option = Option(which);
    return option ? Give(value, *option) : E_FAIL;
}

HRESULT CoNormMembDef::PutOption(int which, LONG value)
{
    LONG* option = Option(which);
    if (!option) return E_FAIL;
    *option = value;
    return S_OK;
}

HRESULT CoNormMembDef::Reserved43(LONG, LONG) { return S_OK; }

HRESULT CoNormMembDef::Reserved44(LONG which, LONG* result)
{
    if (!Hooks().reserved44FactorGiven) return Give(result, Answers().reserved44);
    // Here 2 picks the second axis and any other number the first, the reverse of the default in
    // UsesAdjoining.
    const double* factor = record_->Parts().lengthFactors[which == 2 ? 1 : 0];
    // A missing factor and the marker for no fixed factor both answer 0; any other factor answers
    // 1.
    return Give<LONG>(result, factor && *factor != kCoefficientNoFixedFactor ? 1 : 0);
}

HRESULT CoNormMembDef::GetCodeParams(IDispatch** params)
{
    const auto get = Hooks().getCodeParams;
    if (!get) {
        // Without a hook the result is E_FAIL even for a null params; a pointer that was given is
        // still cleared.
        if (params) *params = nullptr;
        return E_FAIL;
    }
    if (!params) return E_POINTER;
    *params = nullptr;
    // The out pointer is already null at this point, so a hook that fails without writing leaves
    // null for the caller.
    return modulecore::Guarded([&] { return get(*record_, params); });
}

HRESULT CoNormMembDef::PutCodeParams(IDispatch* params)
{
    const auto put = Hooks().putCodeParams;
    if (!put) return E_FAIL;
    if (!params) return E_POINTER;
    return modulecore::Guarded([&] { return put(*record_, params); });
}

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
    // The length stays in this object and is not put into the record here; the calculation object
    // asks for it separately through GetMemberLength.
    memberLength_ = length;
    return S_OK;
}

HRESULT CoNormMembDef::GetAxisApplies(LONG which, LONG* applies)
{
    if (!applies) return E_POINTER;
    // For an axis this is the opposite of GetUsesAdjoining: an adjoining length type gives 0 here
    // and 1 there. The flanges have two separate fixed answers, which need not be opposites.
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

HRESULT CoNormMembDef::Reserved57(LONG* first, LONG* second, LONG* third)
{
    const AdjoiningKindAnswer* answer = Hooks().reserved57;
    // Without the hook the slot succeeds and writes nothing, and null pointers are not refused.
    if (!answer) return S_OK;
    if (!first || !second || !third) return E_POINTER;
    const RecordParts& parts = record_->Parts();
    *first = answer->first;
    // The caller has to set second and third beforehand, since each keeps its value when its axis
    // has no type or the type has no row.
    GiveAdjoiningKind(*answer, parts.lengthTypes[0], *second);
    GiveAdjoiningKind(*answer, parts.lengthTypes[1], *third);
    return S_OK;
}

HRESULT CoNormMembDef::Reserved58(LONG, LONG, LONG) { return S_OK; }

HRESULT CoNormMembDef::Reserved59(LONG, LONG* result, LONG) { return Give<LONG>(result, 0); }

HRESULT CoNormMembDef::GetParamNames(HostDataStream* stream)
{
    // A null stream or a failed reset ends the call before any key is listed.
    if (!stream || FAILED(stream->Reset())) return E_FAIL;
    return record_->ListKeys(stream) ? S_OK : E_FAIL;
}

// A value outside the key's codes is the host's wrong argument; any other failure is E_FAIL.
HRESULT CoNormMembDef::ParamByName(BSTR name, LONG put, HostDataStream* stream)
{
    const std::string key = platform::BstrToUtf8(name);
    // Zero reads the parameter into the stream; any other put value writes it from the stream.
    if (!put) return record_->GetByKey(key, stream) ? S_OK : E_FAIL;
    const modulecore::ParamPutResult result = record_->SetByKey(key, stream);
    if (result == modulecore::kParamPutRefused) return E_INVALIDARG;
    if (result != modulecore::kParamPutDone) return E_FAIL;
    // Reached only after a completed put, so a refused or failed one does not mark the definition.
    // The factors are not recomputed here, so several puts in a row cost one recomputation at the
    // next Save or CopyRecord.
    changed_ = true;
    return S_OK;
}

}  // namespace codefw
