// Buckling types about y and z (6: no buckling) and the lateral-buckling type (3: none) of a
// checked member, as the report keys and the short-results dialog show them.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

inline constexpr SHORT kNoBuckling = 6;
inline constexpr SHORT kNoLateralBuckling = 3;

SHORT GetBucklingTypeY(const EC5_Context& context);
SHORT GetBucklingTypeZ(const EC5_Context& context);
SHORT GetLateralBucklingType(const EC5_Context& context);

}  // namespace timberfw
