// Codes of the member and of its check lines that the check and the presentations share.
#pragma once

#include "platform/com/types.h"

// Lateral-torsional buckling type that switches the check off.
inline constexpr SHORT kNoLateralBuckling = 12;
// The point number of a check line that holds for the whole member.
inline constexpr SHORT kMemberPoint = 0;
// The largest ratio of a member that passes: a check line above it fails the member.
inline constexpr float kPassingRatio = 1.001f;
// The lateral-buckling case (the library's curve, or minus why it did not check) of a check made
// by the compression chord rather than by the critical moment.
inline constexpr SHORT kLtbCaseChord = -2;
