// Flag bits of CODE_ResultFields::Flags that the stability steps set (besides 0x2, which
// code_result.h names).
#pragma once

#include "modules/steelru/calc/code_result.h"

namespace steelru {

inline constexpr LONG kFlagEccentricFactorMissing = 0x4;   // phi_e missing, m_ef above 20, delta <= 0.01
inline constexpr LONG kFlagOutOfPlaneFactorMissing = 0x8;  // the out-of-plane factor c missing
inline constexpr LONG kFlagLtbNotNeeded = 0x80;            // flange-width rule: no LTB check needed

}  // namespace steelru
