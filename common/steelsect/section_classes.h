// What the NS and the BS classifications share: the edge and corner stresses of a point (the
// modulus ratio beta_w of a class is in modulus_ratio.h).
#pragma once

#include "common/steelsect/point_stresses.h"
#include "platform/com/types.h"

namespace steelsect {

// Stresses (MPa, compression positive) at the top and bottom fibres (N with My at the z+ and z-
// fibres) and at the four corners (with Mz at the sides 16, y-, and 17, y+).
struct EdgeStresses {
    double top = 0.0;
    double bottom = 0.0;
    double topSide16 = 0.0;
    double topSide17 = 0.0;
    double bottomSide16 = 0.0;
    double bottomSide17 = 0.0;
};

EdgeStresses EdgeStressesOf(const PointStresses& s);

}  // namespace steelsect
