// The host values the detailed checks read: section properties and the material item.
#pragma once

namespace woodpol {

inline constexpr int kPnDetailDepth = 2;  // section value 2, the depth h
inline constexpr int kPnDetailWidth = 5;  // section value 5, the width b
inline constexpr int kPnDetailMaterialType = 7;  // 0 solid timber, 1 glulam, others engineered
inline constexpr int kPnDetailStartFlag = 0;  // GetSectionValue's view of the member start
inline constexpr int kPnDetailEndFlag = 1;    // and of its end

}  // namespace woodpol
