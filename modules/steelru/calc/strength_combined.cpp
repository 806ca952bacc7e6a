#include <algorithm>
#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru {

namespace {

using formulas::IsDivisor;
using formulas::IsOneOf;
using formulas::kAbsent;

// Equivalent stress of SNiP formula 33 with the factor 1.15 on R1.
constexpr double kCombinedFactor = 1.15;

// Sections whose two points see the y bending stress only.
bool CombinedBendsAboutYOnly(int shape)
{
    return IsOneOf(shape, {6,  8,  9,  10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25,
                           26, 27, 28, 29, 30, 32, 33, 47, 48, 69, 70, 82, 83, 85, 86});
}

// Pairs of angles whose factor kz is 0.
bool CombinedPairWithoutZ(int shape)
{
    return IsOneOf(shape, {6, 8, 9, 85, 86});
}

// The fibre whose plate's inner face is point 0: a tee's flange, on whichever fibre it lies;
// fibre 2 of every other section.
double CombinedFlangeFibre(const StrengthSection& s)
{
    if (!formulas::IsTeeLayout(s.shapeCode)) return s.fibreY2;
    return formulas::FlangeFibreDistance(s.flangeFibre, s.fibreY1, s.fibreY2);
}

// The fibre distance and the plate thickness of point 0's inner face. Of the unequal-flange I,
// the flange on the fibre whose stress governs (b x tf on fibre 1, b2 x tf2 on fibre 2), so the
// girder is checked alike whichever flange it is written with first.
void CombinedInnerPlate(const StrengthSection& s, int yFibre, double* d, double* t)
{
    if (s.shapeCode == formulas::kUnequalFlangeI) {
        const bool first = yFibre == 1;
        *d = first ? s.fibreY1 : s.fibreY2;
        *t = first ? s.flangeThickness : s.flangeThickness2;
        return;
    }
    const bool twoFlanges = IsOneOf(s.shapeCode, {42, 44, 46, 47, 61});
    *d = CombinedFlangeFibre(s);
    *t = twoFlanges ? std::max(s.flangeThickness, s.flangeThickness2) : s.flangeThickness;
}

// (d - t)/d: how far towards the fibre d the point at the plate's inner face lies.
bool CombinedInnerFace(double d, double t, double* k)
{
    if (!IsDivisor(d)) return false;
    *k = (d - t) / d;
    return true;
}

// ky and kz of the two points; a factor whose stress is absent is not needed and stays 0.
bool CombinedPointFactors(const StrengthSection& s, int yFibre, bool needY, bool needZ, double* ky, double* kz)
{
    const int shape = s.shapeCode;
    double d = 0.0;
    double t = 0.0;
    CombinedInnerPlate(s, yFibre, &d, &t);
    if (needY && !CombinedInnerFace(d, t, ky)) return false;
    if (!needZ || CombinedPairWithoutZ(shape)) {
        *kz = 0.0;
    } else if ((shape >= 16 && shape <= 19) || shape == 77) {
        *kz = 0.5;
    } else if (!CombinedInnerFace(s.fibreZ2, s.webThickness, kz)) {
        return false;
    }
    return true;
}

double CombinedPointStress(double sigma, double tau)
{
    if (std::fabs(sigma) <= kAbsent || std::fabs(tau) <= kAbsent) return 0.0;
    return std::sqrt(sigma * sigma + 3.0 * tau * tau);
}

// The fibre (1 or 2) whose bending stress adds most to the axial stress; the first of equals.
int CombinedWorseFibre(double s0, double first, double second)
{
    return std::fabs(s0 + second) > std::fabs(s0 + first) ? 2 : 1;
}

bool CombinedApplies(const StrengthInput& in)
{
    const StrengthForces& f = in.forces;
    const bool shear = std::fabs(f.Qy) > kAbsent || std::fabs(f.Qz) > kAbsent;
    const bool normal = std::fabs(f.My) > kAbsent || std::fabs(f.Mz) > kAbsent || std::fabs(f.N) > kAbsent;
    return shear && normal && in.member.stressState != 8;
}

}  // namespace

bool EquivalentStress(const StrengthSection& s, double s0, FibreStress sy, double sz, double tauA, double tauB,
                      EquivalentStressResult* out)
{
    double ky = 0.0;
    double kz = 0.0;
    const bool yOnly = CombinedBendsAboutYOnly(s.shapeCode);
    const bool needY = std::fabs(sy.sigma) > kAbsent;
    if (!CombinedPointFactors(s, sy.fibre, needY, !yOnly && std::fabs(sz) > kAbsent, &ky, &kz)) return false;
    const double sigma1 = std::fabs(s0) + (yOnly ? 0.0 : std::fabs(sz)) + std::fabs(sy.sigma) * ky;
    const double sigma2 = std::fabs(s0) + std::fabs(sy.sigma) + (yOnly ? 0.0 : std::fabs(sz) * kz);
    const double eq1 = CombinedPointStress(sigma1, tauB);
    const double eq2 = CombinedPointStress(sigma2, tauA);
    *out = eq1 > eq2 ? EquivalentStressResult{eq1, sigma1, 0} : EquivalentStressResult{eq2, sigma2, 1};
    return true;
}

StrengthOutcome CombinedStressCheck(const StrengthInput& in, CODE_Result& result)
{
    // Rolled and solid sections of these families are not checked for combined stress.
    if (IsOneOf(in.section.family, {0, 1, 2, 12, 13, 16})) return {};
    if (!CombinedApplies(in)) return {};
    const StrengthStresses& s = in.stresses;
    const double s0 = s.sigmaN;
    const int yFibre = CombinedWorseFibre(s0, s.sigmaY1, s.sigmaY2);
    const FibreStress sy{yFibre == 1 ? s.sigmaY1 : s.sigmaY2, yFibre};
    const double sz = CombinedWorseFibre(s0, s.sigmaZ1, s.sigmaZ2) == 1 ? s.sigmaZ1 : s.sigmaZ2;
    EquivalentStressResult eq;
    if (!EquivalentStress(in.section, s0, sy, sz, s.tauYMid, s.tauZMid, &eq)) return {0.0, StrengthFault::SectionValue};
    result.MisesPoint = eq.point;
    result.MisesSigma = eq.sigma;
    return {eq.sigmaEq / (kCombinedFactor * DesignStrengthR1(in.material)), StrengthFault::None};
}

}  // namespace steelru
