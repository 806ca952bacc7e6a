/*
 * Answers the cross-section slots from the member model last set, each call served through the
 * call log. The plain slots share one path that picks a field of the section record, while the
 * property slot looks its value up by mode, then by code.
 */
#include "host/objects/section_data.h"

#include "host/objects/serve_value.h"

namespace host {

template <class Pick>
HRESULT SectionData::Answer(int slot, LONG* out, const Pick& pick)
{
    // With no model the record is null, so pick is not run and the answer is E_FAIL.
    return ServeFromRecord(log_, slot, out, model_ ? &model_->section : nullptr, pick);
}

HRESULT SectionData::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

HRESULT SectionData::GetShapeIndex(LONG* index)
{
    return Answer(SlotGetShapeIndex, index, [](const SectionValues& section) { return section.shapeIndex; });
}

HRESULT SectionData::GetSectionKind(LONG* kind)
{
    return Answer(SlotGetSectionKind, kind, [](const SectionValues& section) { return section.kind; });
}

HRESULT SectionData::GetProperty(LONG mode, LONG code, double* value)
{
    return log_.Serve(SlotGetProperty, [&] {
        if (!value) return E_POINTER;
        if (!model_) return E_FAIL;
        // Checked last, so without a model even mode 0 answers E_FAIL.
        if (mode < 1 || mode > kSectionModeCount || code < 1) return E_INVALIDARG;
        *value = 0.0;
        const auto& byMode = model_->section.properties;
        // A mode or code not found keeps the 0.0 set above and still answers S_OK.
        if (auto properties = byMode.find(mode); properties != byMode.end()) {
            if (auto found = properties->second.find(code); found != properties->second.end()) *value = found->second;
        }
        return S_OK;
    }, mode, code);
}

HRESULT SectionData::Reserved8() { return Reserved(SlotReserved8); }
HRESULT SectionData::Reserved9() { return Reserved(SlotReserved9); }
HRESULT SectionData::Reserved10() { return Reserved(SlotReserved10); }
HRESULT SectionData::Reserved12() { return Reserved(SlotReserved12); }
HRESULT SectionData::Reserved13() { return Reserved(SlotReserved13); }

}  // namespace host
