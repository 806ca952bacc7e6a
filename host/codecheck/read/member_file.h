// A member file as codecheck reads it: the host's reader (host/objects/member_json.h), with the
// faults a person makes said in words first: a file that is not there or may not be read, an
// empty file, and text that is not JSON, with the line and column where the JSON goes wrong.
#pragma once

#include <string>
#include <string_view>

#include "host/objects/member_model.h"

namespace codecheck {

// Throws std::runtime_error "FILE: no such file", "FILE: cannot be read: Permission denied",
// "FILE: the file is empty", "FILE: not valid JSON at line 3, column 7: ...", or the host
// reader's error naming the field, the file's size beyond its limit or where it nests too deep.
host::MemberModel ReadMemberFile(const std::string& file);

// Where text stops being JSON and why, in words: "line 3, column 7: a ',' or '}' was expected
// after the member's value, but '\"' was found"; empty for text that is valid JSON.
std::string JsonFault(std::string_view text);

}  // namespace codecheck
