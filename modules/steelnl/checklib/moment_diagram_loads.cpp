/*
 * Finds the loads behind a moment diagram by superposing the line between the end moments, the
 * parabola of q and the triangle of F. The fit tries a point load alone, and where the quarter
 * points disagree it falls back to a uniform load alone or to both loads together.
 */
#include "modules/steelnl/checklib/moment_diagram_loads.h"

#include <algorithm>
#include <cmath>

namespace nenlib {
namespace {

constexpr float kZeroDivisor = 1e-20f;
constexpr float kNoPointLoad = 999999995904.0f;
constexpr float kNoUniformLoad = 1e10f;
constexpr float kZeroMoment = 1e-10f;
constexpr float kFitTolerance = 0.01f;        // N/mm: the point load alone fits
constexpr float kRealEndMoment = 500000.0f;   // N·mm
constexpr float kSmallestUniformLoad = 0.0005f;
constexpr float kSmallestPointLoad = 0.5f;

float ZeroBelow(float value, float limit) { return std::fabs(value) < limit ? 0.0f : value; }

}  // namespace

// Solves Mx = MA + (MB - MA) x / L + q x (L - x) / 2 + F min(x, L - x) / 2 for F. With L = 4000, x
// = 2000, Mx = 10e6 and the rest zero, F = 8e10 / 8e6 = 10000 N.
float PointLoadForMoment(float MA, float Mx, float MB, float x, float L, float q)
{
    const float divisor = L * std::min(x, L - x);
    if (std::fabs(divisor) <= kZeroDivisor) return kNoPointLoad;
    return (2.0f * L * (Mx - MA) - 2.0f * x * (MB - MA) - q * x * L * (L - x)) / divisor;
}

float UniformLoadForMoment(float MA, float Mx, float MB, float x, float L, float F)
{
    const float divisor = L * x * (x - L);
    if (std::fabs(divisor) <= kZeroDivisor) return kNoUniformLoad;
    return (2.0f * x * (MB - MA) + 2.0f * L * (MA - Mx) + F * L * std::min(x, L - x)) / divisor;
}

void FitMomentDiagramLoads(const NLIB_Context* /*context*/, float MA, float M1, float Mm, float M3, float MB,
                           float xm, float L, float* q, float* F)
{
    MA = ZeroBelow(MA, kZeroMoment);
    Mm = ZeroBelow(Mm, kZeroMoment);
    MB = ZeroBelow(MB, kZeroMoment);
    float uniform = 0.0f;
    float point = PointLoadForMoment(MA, Mm, MB, xm, L, 0.0f);
    // The uniform load still needed at each quarter point; both are near zero when the point load
    // alone explains the diagram.
    const float q1 = UniformLoadForMoment(MA, M1, MB, L / 4.0f, L, point);
    const float q3 = UniformLoadForMoment(MA, M3, MB, 3.0f * L / 4.0f, L, point);
    if (std::fabs(q1) > kFitTolerance || std::fabs(q3) > kFitTolerance) {
        const bool endMomentsOrAsymmetric = std::fabs(MA) >= kRealEndMoment || std::fabs(MB) >= kRealEndMoment ||
                                            std::fabs(M1 - M3) >= kRealEndMoment;
        if (endMomentsOrAsymmetric) {
            point = 0.0f;
            uniform = UniformLoadForMoment(MA, Mm, MB, xm, L, 0.0f);
        } else {
            // At L/4 the moment is 3qL²/32 + FL/8, at mid-span qL²/8 + FL/4, so M1 - Mm/2 =
            // qL²/32. For L = 4000, M1 = 12.5e6 and Mm = 20e6 this gives q = 5 and F = 10000.
            uniform = 32.0f * (M1 - Mm / 2.0f) / (L * L);
            point = (Mm - uniform * L * L / 8.0f) / (L / 4.0f);
        }
    }
    if (q) *q = ZeroBelow(uniform, kSmallestUniformLoad);
    if (F) *F = ZeroBelow(point, kSmallestPointLoad);
}

float ShearYieldStrength(const NLIB_Context* /*context*/, float fy) { return fy / std::sqrt(3.0f); }

}  // namespace nenlib
