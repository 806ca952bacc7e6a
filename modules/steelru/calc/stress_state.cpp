#include "modules/steelru/calc/stress_state.h"

#include <array>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

using formulas::kAbsent;

// Signs of My, Mz and N; the row index is the stress state.
constexpr std::array<std::array<char, 3>, 8> kStressStatePatterns{{
    {'0', '0', '-'},  // pure tension
    {'x', '0', '0'},  // bending about y
    {'0', 'x', '0'},  // bending about z
    {'x', 'x', '0'},  // biaxial bending
    {'0', '0', '+'},  // pure compression
    {'x', '0', 'x'},  // N with My
    {'0', 'x', 'x'},  // N with Mz
    {'x', 'x', 'x'},  // N with both
}};

constexpr int kStressStateTension = 0;
constexpr int kStressStateCompression = 4;

// Shapes bent about an inclined axis: their fibre stresses are also split by moment direction.
bool StressStateInclined(int shape)
{
    return formulas::IsOneOf(shape, {36, 46, 54, 57, 61});
}

// The bending states of a state with N: 5, 6, 7 act as 1, 2, 3.
int StressStateBending(int state)
{
    return state >= 5 ? state - 4 : state;
}

void StressStateBendingStresses(const PointForces& f, const SectionValues& s, int shape, int bending, CODE_Result& r)
{
    const double resultant = std::sqrt(f.my * f.my + f.mz * f.mz);
    const double cy = std::fabs(f.my) / resultant;
    const double cz = std::fabs(f.mz) / resultant;
    const bool inclined = StressStateInclined(shape);
    if (bending == 1 || bending == 3) {
        const double q = std::fabs(s[kSecIy]) >= formulas::kZeroDivisor ? f.my / s[kSecIy] : 0.0;
        r.Stresses[6] = q * s[kSecFibreY1];
        r.Stresses[8] = -q * s[kSecFibreY2];
        if (inclined) {
            r.Stresses[10] = cy * r.Stresses[6];
            r.Stresses[12] = cy * r.Stresses[8];
        }
    }
    if (bending == 2 || bending == 3) {
        const double q = std::fabs(s[kSecIz]) >= formulas::kZeroDivisor ? -f.mz / s[kSecIz] : 0.0;
        r.Stresses[7] = q * s[kSecFibreZ1];
        r.Stresses[9] = -q * s[kSecFibreZ2];
        if (inclined) {
            r.Stresses[11] = cz * r.Stresses[7];
            r.Stresses[13] = cz * r.Stresses[9];
        }
    }
}

double StressStateScaled(double value)
{
    return std::fabs(value) < 0.001 ? 0.0 : value;
}

}  // namespace

bool SignMatches(double value, char sign)
{
    switch (sign) {
    case '0': return value > -kAbsent && value < kAbsent;
    case '+': return value > kAbsent;
    case '-': return value < -kAbsent;
    case 'x': return value < -kAbsent || value > kAbsent;
    default: return false;
    }
}

int MatchForcePattern(double my, double mz, double n)
{
    for (std::size_t row = 0; row < kStressStatePatterns.size(); ++row) {
        const auto& p = kStressStatePatterns[row];
        if (SignMatches(my, p[0]) && SignMatches(mz, p[1]) && SignMatches(n, p[2])) return static_cast<int>(row);
    }
    return kNoStressState;
}

int ClassifyStresses(const PointForces& f, const SectionValues& s, int shape, CODE_Result& r)
{
    // The mid-height shear stresses [2] and [3] are not this split's.
    const double midY = r.Stresses[2];
    const double midZ = r.Stresses[3];
    r.Stresses = {};
    r.Stresses[2] = midY;
    r.Stresses[3] = midZ;
    const int state = MatchForcePattern(f.my, f.mz, f.n);
    const double area = s[kSecArea];
    const bool withAxial = state == kStressStateTension || state >= kStressStateCompression;
    if (withAxial && state != kNoStressState) {
        const double sigma = std::fabs(area) >= kAbsent ? f.n / area : 0.0;
        r.Stresses[state == kStressStateTension ? 5 : 4] = sigma;
    }
    const int bending = StressStateBending(state);
    if (bending >= 1 && bending <= 3) StressStateBendingStresses(f, s, shape, bending, r);
    if (s[kSecShearAreaY] > 0.0) r.Stresses[0] = f.qy / s[kSecShearAreaY];
    if (s[kSecShearAreaZ] > 0.0) r.Stresses[1] = f.qz / s[kSecShearAreaZ];
    return state;
}

SectionStresses ComputeStresses(const PointForces& f, const SectionValues& s)
{
    const double area = s[kSecArea] * 1.0e6;
    const double iy = s[kSecIy] * 1.0e8;
    const double iz = s[kSecIz] * 1.0e8;
    SectionStresses out;
    if (area > kAbsent) out.axial = f.n / area;
    if (iy > kAbsent) {
        out.y1 = s[kSecFibreY1] * f.my * 100.0 / iy;
        out.y2 = s[kSecFibreY2] * (-f.my) * 100.0 / iy;
    }
    if (iz > kAbsent) {
        out.z1 = s[kSecFibreZ1] * (-f.mz) * 100.0 / iz;
        out.z2 = s[kSecFibreZ2] * f.mz * 100.0 / iz;
    }
    return {StressStateScaled(out.axial), StressStateScaled(out.y1), StressStateScaled(out.y2),
            StressStateScaled(out.z1), StressStateScaled(out.z2)};
}

}  // namespace steelru
