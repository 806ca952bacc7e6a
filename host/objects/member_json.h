// Reads a member of the reference host from a JSON member file; the format is described, with
// examples, in docs/member-format.md. Every value a module can ask of the host's data objects
// can be given in the file, so any check state can be reproduced from one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/objects/member_model.h"

namespace host {

// An invalid member file: the message names the file and the field ("beam.json:
// points[0].forces.My: not a finite number").
class MemberFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest member file read: 16 MiB. A member of 100,000 points takes 8 MiB and is read a
// point at a time; any other value stands in the parser's document, at up to twenty times the
// bytes of its text (a long array of zeros), so a larger file is refused before it is read.
inline constexpr std::uintmax_t kMemberFileSizeLimit = std::uintmax_t{16} << 20;

// Throws MemberFileError for text that is not JSON or not a valid member, or whose objects and
// arrays lie more than kJsonNestingLimit (json_nesting.h) levels within each other ("beam.json:
// nested too deep at line 1, column 80: ..."); source names the text in the message.
MemberModel ParseMemberJson(std::string_view text, std::string_view source);
// The same for a file; one that cannot be read or is larger than kMemberFileSizeLimit is a
// MemberFileError too, the larger one refused before it is read.
MemberModel LoadMemberFile(const std::filesystem::path& file);

}  // namespace host
