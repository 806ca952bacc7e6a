/*
 * Turns the forces of one point into axial, bending and shear stresses and classifies the point by
 * the forces present. DetermineStressState hands the framework the stress fields and a hook;
 * through that hook ComputeStressComponents matches the force pattern, fills the stresses the
 * pattern calls for and returns the pattern as the state. Compression is positive throughout.
 * SectionModuli stands apart from this path and needs only the section values and the signs of the
 * moments.
 */
#include "modules/steeljp/calc/section_stresses.h"

#include <cmath>

#include "common/codefw/calc/force_pattern.h"
#include "common/codefw/calc/stress_state.h"
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"

namespace steeljp {
namespace {

constexpr double kMinAreaForStress = 1e-6;  // m²

// Bending axes of the patterns: 1 about y, 2 about z, 3 both, 0 none.
int BendingOfPattern(SHORT pattern)
{
    switch (pattern) {
    case 1: case 2: case 3: return pattern;
    // Patterns 5 to 7 are 1 to 3 with an axial force added: 6 gives 6 - 4 = 2, bending about z.
    case 5: case 6: case 7: return pattern - 4;
    default: return 0;
    }
}

bool HasAxialForce(SHORT pattern)
{
    return pattern == 0 || pattern == 4 || pattern == 5 || pattern == 6 || pattern == 7;
}

bool WithDirectionalStresses(SHORT shape)
{
    return IsShape(shape, {36, 46, 54, 57});
}

void AxialStress(CheckState& state, SHORT pattern)
{
    const double A = state.sec.A;
    const double sa = std::fabs(A) < kMinAreaForStress ? 0.0 : state.force.N / A;
    // Pure axial tension has its own field. Under combined forces tension also goes to sigN, where
    // it is negative.
    if (pattern == 0)
        state.res.sigNt = sa;
    else
        state.res.sigN = sa;
}

void BendingStresses(CheckState& state, int axes)
{
    CODE_Result& res = state.res;
    const Forces& f = state.force;
    const SectionValues& sec = state.sec;
    const double resultant = std::sqrt(f.My * f.My + f.Mz * f.Mz);
    const bool directional = WithDirectionalStresses(res.shape);
    if (axes == 1 || axes == 3) {
        // The two fibres lie on opposite sides of the axis, hence the opposite signs below. My =
        // 60 and Iy = 2 give s = 30; with ez1 = 0.1 and ez2 = 0.2 the stresses are 3 and -6.
        const double s = BendingPerInertia(f.My, sec.Iy);
        res.sigBy1 = s * sec.ez1;
        res.sigBy2 = -s * sec.ez2;
        if (directional) {
            // The share of this axis in the resultant moment: My = 3 and Mz = 4 give a resultant
            // of 5 and shares of 0.6 and 0.8.
            const double dy = std::fabs(f.My) / resultant;
            res.sigBy1Dir = dy * res.sigBy1;
            res.sigBy2Dir = dy * res.sigBy2;
        }
    }
    if (axes == 2 || axes == 3) {
        const double s = -BendingPerInertia(f.Mz, sec.Iz);  // a positive Mz compresses fibre 2
        res.sigBz1 = s * sec.ey1;
        res.sigBz2 = -s * sec.ey2;
        if (directional) {
            const double dz = std::fabs(f.Mz) / resultant;
            res.sigBz1Dir = dz * res.sigBz1;
            res.sigBz2Dir = dz * res.sigBz2;
        }
    }
}

void HostShearStresses(CheckState& state)
{
    CODE_Result& res = state.res;
    const SectionValues& sec = state.sec;
    // A shear area too small to divide by leaves the field at the value it already had.
    if (sec.Avy > kMinDivisor) res.tauYHost = state.force.Qy / sec.Avy;
    if (sec.Avz > kMinDivisor) res.tauZHost = state.force.Qz / sec.Avz;
    // Must come after the Avz line, because for this group the web area tw·hw replaces its result.
    if (state.group == kGroupWebShear) res.tauZHost = QuotientOrZero(state.force.Qz, sec.tw * sec.hw);
}

// The stress routine of the checks as the framework's classification hook.
class StressComponents final : public codefw::StressClassification {
public:
    explicit StressComponents(CheckState& state) : state_(state) {}
    SHORT Classify() override { return ComputeStressComponents(state_); }

private:
    CheckState& state_;
};

}  // namespace

double BendingPerInertia(double moment, double inertia)
{
    return QuotientOrZero(moment, inertia);
}

SHORT DetermineStressState(CheckState& state)
{
    CODE_Result& res = state.res;
    double* const pointStresses[] = {&res.tauYHost, &res.tauZHost, &res.sigN,      &res.sigNt,
                                     &res.sigBy1,   &res.sigBz1,   &res.sigBy2,    &res.sigBz2,
                                     &res.sigBy1Dir, &res.sigBz1Dir, &res.sigBy2Dir, &res.sigBz2Dir};
    // The hook holds a reference to the state and lives only for this call.
    StressComponents classification(state);
    return codefw::DetermineStressState(pointStresses, classification);
}

SHORT ComputeStressComponents(CheckState& state)
{
    const Forces& f = state.force;
    const SHORT pattern = codefw::MatchForcePattern(kForcePatterns, f.My, f.Mz, f.N);
    if (HasAxialForce(pattern)) AxialStress(state, pattern);
    if (const int axes = BendingOfPattern(pattern); axes != 0) BendingStresses(state, axes);
    HostShearStresses(state);
    return pattern;
}

void SectionModuli(CheckState& state)
{
    CODE_Result& res = state.res;
    const SectionValues& sec = state.sec;
    res.Wy1 = QuotientOrZero(sec.Iy, sec.ez1);
    res.Wy2 = QuotientOrZero(sec.Iy, sec.ez2);
    res.Wz1 = QuotientOrZero(sec.Iz, sec.ey1);
    res.Wz2 = QuotientOrZero(sec.Iz, sec.ey2);
    // The same tests as in the member check's side stresses, so Wy and Wz belong to the compressed
    // fibre; without a moment fibre 2 is taken.
    res.Wy = state.force.My > kPresent ? res.Wy1 : res.Wy2;
    res.Wz = state.force.Mz < -kPresent ? res.Wz1 : res.Wz2;
}

}  // namespace steeljp
