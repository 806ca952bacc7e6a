// The host codes of the section property ids 2 to 27 that the framework-A modules share: ids 2 to
// 5 codes 1 to 4, 6 code 8, 7 to 9 codes 5 to 7, 10 to 15 codes 9 to 14, 16 and 17 codes 18 and 19,
// 18 and 19 codes 16 and 17, 20 to 27 their own. A module whose ids go on past 27 lists its own.
#pragma once

#include "platform/com/types.h"

namespace codefw {

inline constexpr int kSharedSectionFirstId = 2;
inline constexpr LONG kSharedSectionCodes[] = {
    1,  2,  3,  4,  8,  5,  6,  7,  9,  10, 11, 12, 13, 14,  // ids 2 to 15
    18, 19, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27,          // ids 16 to 27
};

}  // namespace codefw
