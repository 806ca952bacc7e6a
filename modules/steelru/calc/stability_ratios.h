// The single stability checks of a member at one calculation point. Each gives 0 when it does
// not apply, and no value when it applies but cannot be evaluated (a divisor at or below 1e-12,
// a design resistance that is not positive, a quotient that is not finite).
#pragma once

#include <optional>

#include "modules/steelru/calc/stability_input.h"

namespace steelru {

inline constexpr int kStabilityAxisY = 1;
inline constexpr int kStabilityAxisZ = 2;

// What every single check reads: the input, the record with the factors of the earlier steps,
// and the design resistance R2 = Ry·gamma_c2/gamma_n.
struct StabilityCase {
    const StabilityInput& in;
    CODE_Result& result;
    double resistance;
};

using StabilityValue = std::optional<double>;

// "UFB[N]": flexural buckling with the smaller phi.
StabilityValue BucklingRatio(const StabilityCase& c);
// "UFB[My]": lateral-torsional buckling with phi_b.
StabilityValue LtbRatio(const StabilityCase& c);
// "UFB[NMy]"/"UFB[NMz]" with phi_e; bit 0x4 where eta is missing or m_ef exceeds 20.
StabilityValue EccentricRatio(const StabilityCase& c, int axis);
// The elastic-resistance check of high-strength steels (Ry above 530 MPa).
StabilityValue ElasticStabilityRatio(const StabilityCase& c, int axis);
// Out-of-plane stability with c and phi of the other axis; bit 0x8 where c is missing.
StabilityValue OutOfPlaneRatio(const StabilityCase& c, int axis);
// Out-of-plane stability without c, about the weaker and more slender axis.
StabilityValue OutOfPlaneReducedRatio(const StabilityCase& c, int axis);
// "UFB[NMyMz]": compression with bending about both axes, with phi_exy.
StabilityValue BiaxialRatio(const StabilityCase& c);

}  // namespace steelru
