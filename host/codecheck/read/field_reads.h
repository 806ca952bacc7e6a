// The fields a member file of a code may give that no check of the code reads: the door still
// holds them to their spans (a member file names no module), but the module asks for them never,
// or only to show them among the section's values. The slip sweep tells its reach against the
// rows a check reads, and holds these claims: a slip of such a field that moves a failing member
// proves its entry wrong.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace codecheck {

struct UnreadField {
    std::string_view pattern;  // a row's pattern of the door's table, exactly
    unsigned codes;            // CodeBits of the codes whose checks never read it
    std::string_view reason;   // what the module reads instead, or why it has no use for it
};

std::span<const UnreadField> FieldsNoCheckReads();

// The reason no check of the code reads the row's pattern; none where one does.
std::optional<std::string_view> NoCheckReads(std::string_view pattern, unsigned codeBit);

}  // namespace codecheck
