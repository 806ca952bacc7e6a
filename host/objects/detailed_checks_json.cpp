#include "host/objects/detailed_checks_json.h"

#include <string>

namespace host {
namespace {

DetailedFieldValues ReadDetailedField(const JsonField& field, const std::string& name)
{
    DetailedFieldValues values{name, {}, field.Value().dump(), field.Value().is_array(), true};
    if (field.Value().is_number()) {
        values.values.push_back(field.Number());
        values.whole = field.Value().is_number_integer();
        return values;
    }
    if (!field.Value().is_array()) field.Fail("expected a number or a list of numbers");
    for (std::size_t i = 0; i < field.Size(); ++i) {
        const JsonField element = field.Element(i);
        values.values.push_back(element.Number());
        values.whole = values.whole && element.Value().is_number_integer();
    }
    return values;
}

DetailedPartValues ReadDetailedPart(const JsonField& part, const std::string& name)
{
    part.ExpectObject();
    DetailedPartValues values{name, {}};
    for (const auto& [key, ignored] : part.Value().items()) values.fields.push_back(ReadDetailedField(part.Member(key), key));
    return values;
}

}  // namespace

std::vector<DetailedPartValues> ReadDetailedChecks(const JsonField& field)
{
    field.ExpectObject();
    std::vector<DetailedPartValues> parts;
    for (const auto& [key, ignored] : field.Value().items()) parts.push_back(ReadDetailedPart(field.Member(key), key));
    return parts;
}

}  // namespace host
