// The member's own values as the rows of the member read them (relation_table.h): a key of its
// definition, a field of a detailed check, the width and depth of its section.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/objects/member_model.h"

namespace codecheck::relation_rows {

// The number the file hands a key of the definition: its value, or of values given by type the
// first of the channel the key reads (a code's longs, a number's doubles); none where it gives none.
std::optional<double> KeyValue(const host::DefinitionValues& definition, std::string_view key, bool code = false);

// The key's number where the file gives it above 0; 0 where it does not.
double KeyAboveZero(const host::DefinitionValues& definition, std::string_view key);

// A detailed check's field of one number; none where the part gives it otherwise or not at all.
const host::DetailedFieldValues* OneValueField(const host::DetailedPartValues& part, std::string_view name);

// A value of the section and its field as the file writes it ("section.properties.b = 0.14 m");
// 0 and no text where no view gives it.
struct GivenValue {
    double value = 0.0;
    std::string text;
};

// The section's width: the constant section's, else a variable section's first.
GivenValue SectionWidth(const host::MemberModel& model);
// The section's depth: the largest its views give.
GivenValue SectionDepth(const host::MemberModel& model);

}  // namespace codecheck::relation_rows
