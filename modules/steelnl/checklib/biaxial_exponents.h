// The exponents and factors of the plastic interaction of My and Mz under axial force.
#pragma once

#include <cstdint>

namespace nenlib {

// (|My| / MN,y)^Alpha × Ky + (|Mz| / MN,z)^Beta × Kz.
struct BiaxialTerms {
    float Alpha;
    float Beta;
    float Ky;
    float Kz;
};

// An I or H of class 1 or 2 whose width exceeds 0.3 H: max(1, 1.6 − |n′ / (2 ln n′)|) with
// n′ = |Fx| / Nu, and 1.6 for no axial force or n′ >= 1. The floor at 1 keeps the exponent from
// falling below 1 (n′ above about 0.6) and below 0 (above about 0.785), where it would let a
// failing section pass.
float IShapeBiaxialExponent(float axialRatio);

// Alpha = 2, Beta = 1, Ky = 0.75 when |Mz| / MN,z exceeds 2/3; else Alpha = 1, Beta = 2, Kz = 0.75.
BiaxialTerms BoxBiaxialTerms(float weakAxisRatio);

}  // namespace nenlib
