// The fields of a member file behind a module's reason why a point could not be checked: each
// reason a code gives, with the fields of the file that feed the values it concerns and what the
// module takes of each. For a point that could not be checked, the fields whose value the module
// cannot take are named with their value: "section tf2 = 0 m (not given): a plate of the section
// has no thickness".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/member_model.h"
#include "platform/com/types.h"

namespace codecheck {

enum class FileFieldKind { SectionProperty, MaterialReal, MaterialInteger, PointInfo, Parameter };

// A field and the values the module takes of it: above 0 (positive), or least to most.
struct FileField {
    FileFieldKind kind;
    LONG code;             // the host code (not for a parameter); a section property of 0: every one the file gives
    std::string_view key;  // the parameter's key (only for a parameter)
    bool positive;
    double least;
    double most;
};

// A reason of a code, as its verification lines write it, and the fields it concerns; a reason
// the lines need not write (a check that stops before any line) concerns every point the module
// could not check.
struct ReasonFields {
    std::string_view codeName;
    std::string_view reason;
    std::span<const FileField> fields;
    bool inLines = true;
};

// For each reason of the code that one of the lines gives, each field the module cannot take
// the file's value of, with the reason: "section tf2 = 0 m (not given): a plate of the section has
// no thickness", "pointInfo 8 = 7 (takes 0 to 5): member data not valid". Empty when the lines
// give no such reason or every concerned field holds a value the module takes.
std::vector<std::string> FileFieldsOfReasons(const host::MemberModel& model, std::string_view codeName,
                                             const std::vector<std::string>& lines);

}  // namespace codecheck
