#include "host/objects/detailed_checks_json.h"

#include <string>

namespace host {
namespace {

DetailedFieldValues ReadDetailedField(const JsonField& field, const std::string& name)
{
    DetailedFieldValues values{name, {}};
    if (field.Value().is_number()) {
        values.values.push_back(field.Number());
        return values;
    }
    if (!field.Value().is_array()) field.Fail("expected a number or a list of numbers");
    for (std::size_t i = 0; i < field.Size(); ++i) values.values.push_back(field.Element(i).Number());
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
