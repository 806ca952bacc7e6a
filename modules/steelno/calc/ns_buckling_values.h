// Value ids of the buckling and lateral-buckling data of a point (the host's segment of the
// point: system lengths, their factors and the end-moment ratios of the flanges).
#pragma once

namespace steelno {

enum NsBucklingValueId : int {
    kValuePsiUpper = 22,  // end-moment ratio for lateral buckling of the upper flange
    kValuePsiLower = 28,  // the same, lower flange
    kValueSystemLengthY = 29,
    kValueSystemLengthZ = 30,
    kValueLateralLengthUpper = 31,
    kValueLateralLengthLower = 32,
    kValueLateralFactorUpper = 35,
    kValueLateralFactorLower = 36,
};

}  // namespace steelno
