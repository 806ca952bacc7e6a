// The single checks of the cross-section strength, each a ratio of a design stress to its
// design resistance. The section check picks which of them run by the stress state.
#pragma once

#include <array>

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru {

// Limited plastic strains are used up to a mean shear stress of 0.9 Rs.
inline constexpr double kPlasticShearLimit = 0.9;

// R1 = Ry·gammaC1/gammaN and Rs1 = Rs·gammaC1/gammaN.
double DesignStrengthR1(const StrengthMaterial& m);
double DesignShearRs1(const StrengthMaterial& m);

// Ry, Rs and both factors above zero and finite.
bool StrengthsUsable(const StrengthMaterial& m);

// A ratio and where its corner lies (1 or 2 per axis, 0 when the axis takes no part).
struct CornerRatio {
    double ratio = 0.0;
    SHORT fibreY = 0;
    SHORT fibreZ = 0;
};

// The four corner sums s0 + sy + sz of the section, the corners its shape lacks adjusted: a
// tee's stem tip, on the fibre away from its flange (flangeFibre, TeeFlangeFibre), takes no
// stress of bending about z.
std::array<double, 4> CornerSums(double s0, double y1, double y2, double z1, double z2, int shape, int family,
                                 int flangeFibre);

// The largest of the four corner values, the first of equal values keeping its corner.
CornerRatio GoverningCorner(const std::array<double, 4>& values, int shape, int family, int flangeFibre);

// Axial stress of the corner checks: N/A in compression, N/An in tension; false when the area
// that would divide a nonzero N is not positive.
bool AxialStress(const StrengthInput& in, double* sigma);

// Elastic normal stress |ci| / R1 at the governing corner.
StrengthOutcome ElasticCornerCheck(const StrengthInput& in, CornerRatio* corner);

// Plastic bending about one axis (1 y, 2 z): |M| / (c1·Wmin·R1); c1 into *c1.
StrengthOutcome PlasticBendingCheck(const StrengthInput& in, int axis, double* c1);

// Plastic interaction (N)^n + My/(cy·W·R1) + Mz/(cz·W·R1) at the governing corner.
StrengthOutcome PlasticInteractionCheck(const StrengthInput& in, CornerRatio* corner);

// |tau| / Rs1; 0 when |tau| is 1e-6 or less.
double ShearRatio(const StrengthInput& in, double tau);

// The equivalent stress of the two points of the section and which one governs (0 or 1).
struct EquivalentStressResult {
    double sigmaEq = 0.0;
    double sigma = 0.0;  // normal stress of the governing point
    LONG point = 1;
};
// A bending stress and the fibre (1 or 2) it is taken at.
struct FibreStress {
    double sigma = 0.0;
    int fibre = 2;
};
bool EquivalentStress(const StrengthSection& s, double s0, FibreStress sy, double sz, double tauA, double tauB,
                      EquivalentStressResult* out);

// "UFS[Mises]": writes MisesPoint and MisesSigma when the check runs.
StrengthOutcome CombinedStressCheck(const StrengthInput& in, CODE_Result& result);

}  // namespace steelru
