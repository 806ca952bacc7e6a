// The answers a module's objects give where the modules differ and nothing is computed: slots
// of the member definition, the member calculation and the code object.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace codefw {

struct ObjectAnswers {
    // Member definition slot 37; none: 0 when both lateral-load types of the record are 1, else 1.
    std::optional<LONG> nonDefaultLoad;
    double defaultPointPositions[2];  // slot 38
    bool option2InRecord;             // slots 41/42: the record's pipe flag; false: 0, a put keeps nothing
    LONG reserved44;                  // slot 44
    LONG materialKind;                // slot 51
    LONG flangeAxisApplies;           // slot 54 for the flanges (3, 4)
    LONG supportsLoadLevel;           // slot 55
    LONG flangeUsesAdjoining;         // slot 56 for the flanges
    LONG canReport;                   // member calculation slot 12
    LONG specialFlag;                 // code object slot 12
    // Member definition slots 45/46 of a record without buckling-axis blocks: true answers S_OK
    // and exchanges nothing; false fails, as for any record without the axis's block.
    bool bucklingWithoutBlocks = false;
};

}  // namespace codefw
