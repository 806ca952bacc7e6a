// The section shapes whose rules differ in the strength and buckling steps.
#pragma once

#include <algorithm>
#include <array>

#include "platform/com/types.h"

namespace woodpol::pn_shapes {

inline constexpr LONG kTwoPiece = 45;  // two rectangular pieces side by side
inline constexpr LONG kGeneral = 55;
inline constexpr LONG kRound = 56;
inline constexpr std::array<LONG, 6> kRectangular = {31, 35, 42, 44, 51, 53};

inline bool IsRectangular(LONG shape)
{
    return std::find(kRectangular.begin(), kRectangular.end(), shape) != kRectangular.end();
}

}  // namespace woodpol::pn_shapes
