// The member definition object: its stream, name, lengths, limits and check modes.
#include "common/codefw/co_norm_memb_def.h"

#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"
#include "common/codefw/picture_coefficients.h"
#include "platform/com/bstr.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/precamber_value.h"

namespace codefw {
namespace {

using modulecore::Give;
using modulecore::PutField;

// Keeps one member definition in a record made by the module's factory and answers the host's
// single-value calls from that record's fields. Parts() gives pointers into the record, null where
// it keeps no such field, so an accessor mostly picks a pointer and deals with null. Save and
// CopyRecord both go through SavedRecord, which first recomputes the factors if a parameter was
// put by name since the last time. FinalConstruct has to succeed first, because the other methods
// use the record without testing it.
constexpr SHORT kHostSupportWithoutEquivalent = 1000;

// Limit entries: subjects 1 and 2 are the axes, 3 and 4 the flanges.
bool IsAxis(LONG which) { return which == 1 || which == 2; }
bool IsFlange(LONG which) { return which == 3 || which == 4; }
bool IsSubject(LONG which) { return which >= 1 && which <= kSubjectCount; }

// The limit entry of a subject when the slot serves it and the record keeps it, else null.
template <class T>
T* LimitEntry(const std::array<T*, kSubjectCount>& entries, LONG which, bool served)
{
    // The index is formed only when served is true, so a subject such as 0 never reaches the
    // array.
    return served ? entries[which - 1] : nullptr;
}

template <class T>
HRESULT GetEntry(const T* entry, T* out)
{
    // A null out is reported ahead of a missing entry, and a missing entry leaves the caller's
    // value untouched.
    if (!out) return E_POINTER;
    if (!entry) return E_FAIL;
    *out = *entry;
    return S_OK;
}

// The length a subject keeps; null for one without (the flanges of a record with two lengths).
double* LengthOf(const RecordParts& parts, LONG which)
{
    return IsSubject(which) ? parts.lengths[which - 1] : nullptr;
}

// A factor of the picture of a choice, kept only when it is a factor and not a marker.
void TakeBucklingFactor(SHORT type, double& factor)
{
    // This type is not looked up, so the factor already in the record stays.
    if (type == kHostSupportWithoutEquivalent) return;
    const double f = PictureCoefficient(ThisModuleDefinition().pictureCoefficients.bucklingKind, type, false);
    if (f > 0.0 && !IsCoefficientMarker(f)) factor = f;
}

// The flanges' kind is the one of the table the record's flanges choose from.
void TakeFlangeFactor(SHORT type, double& factor, bool secondTable)
{
    const int kind = FlangeLengthKindOf(ThisModuleDefinition().pictureCoefficients, secondTable);
    const double f = PictureCoefficient(kind, type, true);
    // Unlike an axis factor, a flange factor of zero or below is taken; only a marker is turned
    // away.
    if (!IsCoefficientMarker(f)) factor = f;
}

}  // namespace

HRESULT CoNormMembDef::FinalConstruct()
{
    const CreateDefinitionRecordFn create = ThisModuleDefinition().createRecord;
    return modulecore::Guarded([&] {
        record_ = create ? create() : nullptr;
        // A module without a factory and a factory that gives null both end here in E_FAIL.
        return record_ ? S_OK : E_FAIL;
    });
}

void CoNormMembDef::RecomputeFactors()
{
    const RecordParts parts = record_->Parts();
    const bool secondFlangeTable = UsesSecondFlangeTable(AsConst(parts));
    for (int subject = 0; subject < kSubjectCount; ++subject) {
        SHORT* type = parts.lengthTypes[subject];
        double* factor = parts.lengthFactors[subject];
        if (!type || !factor) continue;
        // The loop counts from 0 and the subjects from 1, so indexes 0 and 1 are the axes and the
        // rest take the flange tables.
        if (IsAxis(subject + 1))
            TakeBucklingFactor(*type, *factor);
        else
            TakeFlangeFactor(*type, *factor, secondFlangeTable);
    }
    // The module's hook runs last, so it works on the picture factors already written and can
    // replace them. The flag is cleared after it, so an exception from the hook leaves the
    // recomputation due.
    if (const auto recompute = ThisModuleDefinition().definitionObject.recomputeFactors) recompute(*record_);
    changed_ = false;
}

const DefinitionRecord& CoNormMembDef::SavedRecord()
{
    // ParamByName sets changed_ after a successful put. PutLengthFactor and the limit setters do
    // not, so their values alone cause no recomputation.
    if (changed_) RecomputeFactors();
    return *record_;
}

HRESULT CoNormMembDef::Save(HostDataStream* stream)
{
    return SavedRecord().Write(stream) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::CopyRecord(DefinitionRecord* into)
{
    if (!into) return E_POINTER;
    return modulecore::Guarded([&] {
        // The copy gets the same record a save would write, recomputed factors included.
        into->Assign(SavedRecord());
        return S_OK;
    });
}

HRESULT CoNormMembDef::Load(HostDataStream* stream)
{
    // A stream that breaks off part-way leaves the definition as it was.
    const TextSource texts = ContextTexts(ThisModule().Context());
    return record_->Read(stream, -1.0, texts) ? S_OK : E_FAIL;
}

HRESULT CoNormMembDef::GetTag(LONG* tag) { return Give<LONG>(tag, tag_); }

HRESULT CoNormMembDef::PutTag(LONG tag)
{
    // The tag is kept as a SHORT, so only values from -32768 to 32767 come back unchanged.
    tag_ = static_cast<SHORT>(tag);
    return S_OK;
}

HRESULT CoNormMembDef::GetName(BSTR* name)
{
    if (!name) return E_POINTER;
    *name = platform::AllocBstr(*record_->Parts().name);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT CoNormMembDef::PutName(BSTR name)
{
    *record_->Parts().name = platform::BstrToUtf8(name);
    return S_OK;
}

HRESULT CoNormMembDef::PutLengthFactor(LONG which, double value)
{
    // A flange without a length of its own accepts the value and drops it with S_OK. An axis
    // without one, or a number that is no subject, fails.
    if (double* length = LengthOf(record_->Parts(), which)) *length = value;
    else if (!IsFlange(which)) return E_FAIL;
    return S_OK;
}

HRESULT CoNormMembDef::GetLengthFactor(LONG which, double* value)
{
    if (!value) return E_POINTER;
    // The value is the record's length field as stored. The calculation object takes a negative
    // one as a multiple of the member length.
    if (const double* length = LengthOf(record_->Parts(), which)) *value = *length;
    else if (IsFlange(which)) *value = 1.0;
    else return E_FAIL;
    return S_OK;
}

HRESULT CoNormMembDef::PutAxisFlag(LONG which, LONG on)
{
    return PutField(LimitEntry(record_->Parts().limitOn, which, IsAxis(which)), on);
}

HRESULT CoNormMembDef::GetAxisFlag(LONG which, LONG* on)
{
    return GetEntry(LimitEntry(record_->Parts().limitOn, which, IsAxis(which)), on);
}

HRESULT CoNormMembDef::PutAxisValue(LONG which, double value)
{
    return PutField(LimitEntry(record_->Parts().limitValue, which, IsAxis(which)), value);
}

HRESULT CoNormMembDef::GetAxisValue(LONG which, double* value)
{
    return GetEntry(LimitEntry(record_->Parts().limitValue, which, IsAxis(which)), value);
}

HRESULT CoNormMembDef::PutFlangeFlag(LONG which, LONG on)
{
    // Flanges share the array with the axes: subject 3 is entry 2 and subject 4 is entry 3.
    return PutField(LimitEntry(record_->Parts().limitOn, which, IsFlange(which)), on);
}

HRESULT CoNormMembDef::GetFlangeFlag(LONG which, LONG* on)
{
    return GetEntry(LimitEntry(record_->Parts().limitOn, which, IsFlange(which)), on);
}

HRESULT CoNormMembDef::PutFlangeValue(LONG which, double value)
{
    return PutField(LimitEntry(record_->Parts().limitValue, which, IsFlange(which)), value);
}

HRESULT CoNormMembDef::GetFlangeValue(LONG which, double* value)
{
    return GetEntry(LimitEntry(record_->Parts().limitValue, which, IsFlange(which)), value);
}

HRESULT CoNormMembDef::PutCheckMode(LONG mode)
{
    const RecordParts parts = record_->Parts();
    // Both fields are tested before either is written, so a refused mode changes nothing.
    if (mode < 1 || mode > 3 || !parts.deflCheckOn || !parts.deflCheckExtra) return E_FAIL;
    *parts.deflCheckOn = mode == 1 ? 0 : 1;
    // Mode 2 clears the extra flag and mode 3 sets it. Mode 1 only switches the check off and
    // leaves the flag as it was.
    if (mode != 1) *parts.deflCheckExtra = mode == 3 ? 1 : 0;
    return S_OK;
}

HRESULT CoNormMembDef::GetCheckMode(LONG* mode)
{
    const RecordParts parts = record_->Parts();
    if (!parts.deflCheckOn || !parts.deflCheckExtra) return mode ? E_FAIL : E_POINTER;
    // The extra flag counts only while the check is on: off with the flag set still answers 1, not
    // 3.
    if (*parts.deflCheckOn == 0) return Give<LONG>(mode, 1);
    return Give<LONG>(mode, *parts.deflCheckExtra == 0 ? 2 : 3);
}

HRESULT CoNormMembDef::PutModeValue(LONG which, double value)
{
    return modulecore::PutPrecamber(which == 1 || which == 2 ? record_->Parts().deflValues[which - 1] : nullptr, value);
}

HRESULT CoNormMembDef::GetModeValue(LONG which, double* value)
{
    // Values 1 and 2 pick entries 0 and 1; any other number passes null, which GetEntry answers
    // with E_FAIL.
    return GetEntry(which == 1 || which == 2 ? record_->Parts().deflValues[which - 1] : nullptr, value);
}

}  // namespace codefw
