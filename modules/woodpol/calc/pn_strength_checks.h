// The resistance checks of one PN-B-03150 member point by its stress case: axial, bending about
// y with kcrit, bending about z, biaxial bending, the section and member combinations of axial
// force and bending, and shear; the combinations check every fibre pair as a candidate and keep
// the largest with the bending stresses that go with it.
#pragma once

#include <array>

#include "modules/woodpol/calc/pn_strength_factors.h"

namespace woodpol {

// The stresses of the point (Pa); SigmaT and SigmaC after the division by Anetto.
struct PnStresses {
    double SigmaT = 0.0;
    double SigmaC = 0.0;
    double SigmaMy1 = 0.0;
    double SigmaMz1 = 0.0;
    double SigmaMy2 = 0.0;
    double SigmaMz2 = 0.0;
    double TauY = 0.0;
    double TauZ = 0.0;
};

// The buckling values the checks use (their reset values: no buckling reduction).
struct PnStabilityFactors {
    double Kc = 1.0;
    double KcY = 1.0;
    double KcZ = 1.0;
    double Kcrit = 1.0;
    double LambdaRelY = 1.0;
    double LambdaRelZ = 1.0;
    short BucklingY = 1;
    short BucklingZ = 1;
};

struct PnCaseInput {
    short StressCase = 8;  // 0 to 8, by the force pattern
    double N = 0.0;        // positive in compression
    double Km = 1.0;
    PnStresses Stress;
    PnDesignStrengths Strength;
    PnStabilityFactors Stability;
};

// The ratios (record fields of the same names) and the governing candidate's bending stresses.
struct PnStrengthRatios {
    double RatioAxial = 0.0;
    double RatioSection = 0.0;
    double RatioMember = 0.0;
    double RatioBendingY = 0.0;
    double RatioShearZ = 0.0;
    double RatioShearY = 0.0;
    double GovSigmaMy = 0.0;
    double GovSigmaMz = 0.0;
    short LastPickIndex = 0;
    short SectionCandidate = 0;
    short MemberCandidate = 0;
};

inline constexpr int kPnCandidateCount = 8;
using PnCandidates = std::array<double, kPnCandidateCount>;

enum PnStressMask : int { kPnMaskMy = 1, kPnMaskMz = 2 };
enum class PnTarget : int { kSection, kMember };

// The bending stresses that belong to each candidate of a two- or eight-candidate check.
struct PnCandidateStresses {
    std::array<double, 2> My2{};
    std::array<double, 2> Mz2{};
    PnCandidates My8{};
    PnCandidates Mz8{};
};

PnCandidateStresses FillCandidateStresses(const PnStresses& s);

// The first largest of the n candidates governs its target; a candidate that is no number
// governs, so that it is never dropped.
void PickGoverning(const PnCandidates& candidates, int n, int stressMask, PnTarget target,
                   const PnCandidateStresses& stresses, PnStrengthRatios& out);

// The checks of the stress case, then the two shear checks.
PnStrengthRatios CheckStressCase(const PnCaseInput& in);

// True when every ratio is a finite number: a point whose ratio is not fails.
bool RatiosFinite(const PnStrengthRatios& r);

}  // namespace woodpol
