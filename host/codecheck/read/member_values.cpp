#include "host/codecheck/read/member_values.h"

#include "host/codecheck/read/section_view.h"

namespace codecheck::relation_rows {

std::optional<double> KeyValue(const host::DefinitionValues& definition, std::string_view key, bool code)
{
    for (const host::DefinitionParameter& parameter : definition.parameters) {
        if (parameter.key != key) continue;
        if (!parameter.typed) return parameter.value;
        if (code && !parameter.typed->longs.empty()) return static_cast<double>(parameter.typed->longs.front());
        if (!code && !parameter.typed->doubles.empty()) return parameter.typed->doubles.front();
    }
    return std::nullopt;
}

double KeyAboveZero(const host::DefinitionValues& definition, std::string_view key)
{
    const std::optional<double> value = KeyValue(definition, key);
    return value && *value > 0.0 ? *value : 0.0;
}

const host::DetailedFieldValues* OneValueField(const host::DetailedPartValues& part, std::string_view name)
{
    for (const host::DetailedFieldValues& field : part.fields)
        if (field.name == name && field.values.size() == 1 && !field.list) return &field;
    return nullptr;
}

GivenValue SectionWidth(const host::MemberModel& model)
{
    for (const SectionView& view : SectionViews(model))
        if (Usable(view.values[kB])) return {view.values[kB], ValueText(view, kB)};
    return {};
}

GivenValue SectionDepth(const host::MemberModel& model)
{
    GivenValue deepest;
    for (const SectionView& view : SectionViews(model))
        if (Usable(view.values[kH]) && view.values[kH] > deepest.value)
            deepest = {view.values[kH], ValueText(view, kH)};
    return deepest;
}

}  // namespace codecheck::relation_rows
