// The host values the detailed checks read beside the section's depth and width (kSectionDepth,
// kSectionWidth): the material item and the views of the member ends.
#pragma once

#include "modules/woodpol/calc/pn_point.h"

namespace woodpol {

inline constexpr int kPnDetailMaterialType = 7;  // 0 solid timber, 1 glulam, others engineered
inline constexpr int kPnDetailStartFlag = 0;  // GetSectionValue's view of the member start
inline constexpr int kPnDetailEndFlag = 1;    // and of its end
// Why a check has no number to show: a divisor not above 0, a section value beyond any member's,
// or a host value not given.
inline constexpr UINT kPnDetailNoNumberText = 24670;

}  // namespace woodpol
