// What the stability checks of a member at one calculation point read, and what they answer.
// Besides this input they read the factors that earlier steps left in the results record:
// BucklingOnY/Z, StressState, SectionFamily, PhiY/Z, LambdaY/Z, LtbValues[4] (phi_b), ModulusY,
// Elasticity, Ry, GammaCStability, GammaN, EccentricityY/Z and WebLimits[6] (the area Ar).
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/stability_flags.h"

namespace steelru {

// Section values by the host's property ids (start of the member).
struct StabilitySection {
    double area = 0.0;  // 23, gross area A
    double iy = 0.0;    // 21
    double iz = 0.0;    // 22
    double d16 = 0.0;   // extreme-fibre distances across the z bending
    double d17 = 0.0;
    double d18 = 0.0;   // across the y bending: flange 1
    double d19 = 0.0;   // flange 2
};

struct StabilityInput {
    double n = 0.0;                // value 0, compression positive
    double my = 0.0;               // value 1
    int shape = 0;                 // host shape code
    bool lateralBuckling = false;  // the definition's "LaterBuck" is nonzero
    double netAreaFactor = 1.0;    // the definition's "Anetto"
    StabilitySection section;
};

// Why a stability check could not be evaluated while it had a demand.
enum class StabilityFault {
    kNone,
    kDesignResistance,  // Ry·gamma_c2/gamma_n not positive or not finite
    kZeroDivisor,       // an area, modulus or factor of a check's divisor at or below 1e-12
};

struct StabilityOutcome {
    double ratio = 0.0;  // the larger of the two governing group values; 0 with a fault
    StabilityFault fault = StabilityFault::kNone;
};

// The eleven stability ratios into StabilityRatios/StabilityAux with their governing positions
// StabilityIndex/StabilityCase, and the flag bits 0x4 and 0x8.
StabilityOutcome CheckMemberStability(const StabilityInput& in, CODE_Result& result);

}  // namespace steelru
