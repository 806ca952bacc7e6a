#include "common/steelsect/point_stresses.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "common/codefw/calc/stress_state.h"
#include "common/steelsect/force_patterns.h"

namespace steelsect {
namespace {

// The MPa stresses: a divisor (in mm-based units) at or below this gives 0, and so does a stress
// below 0.001 MPa.
constexpr double kStressDivisorMin = 1e-6;
constexpr double kStressFloor = 0.001;
constexpr double kAreaToMm2 = 1e6;
constexpr double kInertiaToCm4 = 1e8;
constexpr double kMomentFactor = 100.0;  // N*m over cm^4 and m to MPa with the factor above

// Fibre stresses in Pa: an area below this, or a second moment below 1e-12, gives 0.
constexpr double kFibreAreaMin = 1e-6;
constexpr double kFibreInertiaMin = 1e-12;

double AboveFloor(double sigma)
{
    return std::fabs(sigma) < kStressFloor ? 0.0 : sigma;
}

bool HasMy(SHORT forceCase)
{
    return forceCase == 1 || forceCase == 3 || forceCase == 5 || forceCase == 7;
}

bool HasMz(SHORT forceCase)
{
    return forceCase == 2 || forceCase == 3 || forceCase == 6 || forceCase == 7;
}

// The share of one moment in the resultant of both.
double MomentShare(double moment, const PointForces& f)
{
    const double resultant = std::sqrt(f.My * f.My + f.Mz * f.Mz);
    return resultant > 0.0 ? std::fabs(moment) / resultant : 0.0;
}

}  // namespace

PointStresses ComputeStresses(const PointForces& f, const SectionData& s)
{
    PointStresses out;
    const double area = s.A * kAreaToMm2;
    if (area > kStressDivisorMin) out.sigmaN = AboveFloor(f.N / area);
    const double iy = s.Iy * kInertiaToCm4;
    if (iy > kStressDivisorMin) {
        out.zPlus = AboveFloor(kMomentFactor * f.My * s.d18 / iy);
        out.zMinus = AboveFloor(-kMomentFactor * f.My * s.d19 / iy);
    }
    const double iz = s.Iz * kInertiaToCm4;
    if (iz > kStressDivisorMin) {
        out.yMinus = AboveFloor(-kMomentFactor * f.Mz * s.d16 / iz);
        out.yPlus = AboveFloor(kMomentFactor * f.Mz * s.d17 / iz);
    }
    return out;
}

bool IsRoundShape(SHORT shape)
{
    return shape == 36 || shape == 46 || shape == 54 || shape == 57 || shape == 61;
}

SHORT ComputeFibreStresses(const PointForces& f, const SectionData& s, SHORT shape, FibreStresses& out)
{
    const SHORT forceCase = MatchForcePattern(f.My, f.Mz, f.N);
    if (forceCase > 7) return codefw::kNoForceCase;
    if (forceCase == 0 || forceCase >= 4) {
        const double sigma = std::fabs(s.A) >= kFibreAreaMin ? f.N / s.A : 0.0;
        (forceCase == 0 ? out.SigmaNTension : out.SigmaN) = sigma;
        if (forceCase == 0 || forceCase == 4) return forceCase;
    }
    const bool round = IsRoundShape(shape);
    if (HasMy(forceCase)) {
        const double kappa = std::fabs(s.Iy) >= kFibreInertiaMin ? f.My / s.Iy : 0.0;
        out.SigmaMyTop = kappa * s.d18;
        out.SigmaMyBottom = -kappa * s.d19;
        if (round) {
            const double share = MomentShare(f.My, f);
            out.SigmaMyTopB = out.SigmaMyTop * share;
            out.SigmaMyBottomB = out.SigmaMyBottom * share;
        }
    }
    if (HasMz(forceCase)) {
        const double kappa = std::fabs(s.Iz) >= kFibreInertiaMin ? -f.Mz / s.Iz : 0.0;
        out.SigmaMzLeft = kappa * s.d16;
        out.SigmaMzRight = -kappa * s.d17;
        if (round) {
            const double share = MomentShare(f.Mz, f);
            out.SigmaMzLeftB = out.SigmaMzLeft * share;
            out.SigmaMzRightB = out.SigmaMzRight * share;
        }
    }
    return forceCase;
}

SHORT DetermineFibreStressState(const PointForces& f, const SectionData& s, SHORT shape,
                                const FibreStressFields& fields)
{
    struct FibreClassification final : codefw::StressClassification {
        FibreClassification(const PointForces& forces, const SectionData& section, SHORT shapeCode,
                            const FibreStressFields& out)
            : f_(forces), s_(section), shape_(shapeCode), out_(out)
        {
        }
        SHORT Classify() override
        {
            FibreStresses stresses;
            const SHORT forceCase = ComputeFibreStresses(f_, s_, shape_, stresses);
            const double values[] = {stresses.SigmaN,        stresses.SigmaNTension, stresses.SigmaMyTop,
                                     stresses.SigmaMzLeft,   stresses.SigmaMyBottom, stresses.SigmaMzRight,
                                     stresses.SigmaMyTopB,   stresses.SigmaMzLeftB,  stresses.SigmaMyBottomB,
                                     stresses.SigmaMzRightB};
            for (std::size_t i = 0; i < std::size(values); ++i) *out_[i + 2] = values[i];
            return forceCase;
        }
        const PointForces& f_;
        const SectionData& s_;
        SHORT shape_;
        const FibreStressFields& out_;
    } classification(f, s, shape, fields);
    return codefw::DetermineStressState(fields, classification);
}

}  // namespace steelsect
