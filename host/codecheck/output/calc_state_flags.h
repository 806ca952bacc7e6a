// The state flags a calculation object made through a factory export sets, as codecheck prints
// them.
#pragma once

#include <string>
#include <vector>

#include "platform/com/types.h"

namespace codecheck {

// "0x00008000"
std::string FlagsHex(LONG flags);

// The meaning of each bit set, lowest first; a bit without a meaning is "bit 0x00000100".
std::vector<std::string> StateFlagMeanings(LONG flags);

}  // namespace codecheck
