// What codecheck reads of a code beyond what every module answers, by code name: the result
// items that show the buckling length about y, printed for a member whose host holds
// adjoining-members data. A code without an entry is read only through the common answers.
#pragma once

#include <string_view>

#include "platform/com/types.h"

namespace codecheck {

struct CodeReadings {
    std::string_view codeName;  // as the code's "COM Services" entry gives it
    LONG lengthYItem;           // l,y: the buckling length about y as defined
    LONG effectiveLengthYItem;  // l,ky: the effective one
};

// Null for a code codecheck reads nothing more of.
const CodeReadings* FindCodeReadings(std::string_view codeName);

}  // namespace codecheck
