// Reads a member of the reference host from a JSON member file; the format is described, with
// examples, in docs/member-format.md. Every value a module can ask of the host's data objects
// can be given in the file, so any check state can be reproduced from one.
#pragma once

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

// Throws MemberFileError for text that is not JSON or not a valid member; source names the
// text in the message.
MemberModel ParseMemberJson(std::string_view text, std::string_view source);
// The same for a file; one that cannot be read is a MemberFileError too.
MemberModel LoadMemberFile(const std::filesystem::path& file);

}  // namespace host
