// The design strengths of the steel with their reduction for thick plates, and the factors the
// checks divide by.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

// The shear modulus of every steel the checks take, Pa.
inline constexpr double kShearModulus = 8.0e10;

// Factor (R - k)/R on the yield strength for the nominal yield strength (Pa), the largest plate
// thickness (m) and the section family; 1.0 where no reduction applies.
double ThicknessFactorRy(double nominalYield, double thickness, int family);

// The same on the ultimate strength.
double ThicknessFactorRu(double nominalUltimate, double thickness);

// The largest of the section's plate thicknesses (m): shape 55 its built-up plates 28..31, every
// other shape its webs and flanges 10..13.
double LargestPlateThickness(int shape, const SectionValues& section);

struct DesignStrengthInput {
    double nominalYield = 0.0;     // Ryn, Pa
    double nominalUltimate = 0.0;  // Run, Pa
    double elasticity = 0.0;       // E, Pa
    double thickness = 0.0;        // the largest plate thickness, m
    int family = -1;
    double gammaCStrength = 1.0;   // the definition's working-condition factors
    double gammaCStability = 1.0;
    double gammaN = 1.0;           // the configuration's reliability factor
};

enum class DesignStrengthOutcome { kDone, kInvalidMaterial, kInvalidFactor };

// Ry, Ru, Rs = 0.58 Ry, E, G and the three factors into the record. A yield strength, modulus
// or factor that is no finite number above 1e-12, or an ultimate strength that is no number,
// writes nothing and says which it was; no check divides by the ultimate strength.
DesignStrengthOutcome DesignStrengths(const DesignStrengthInput& in, CODE_Result& result);

}  // namespace steelru
