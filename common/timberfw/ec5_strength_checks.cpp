// The strength and shear checks of each force case. Every demand over a capacity goes through
// Ratio, so a capacity not above zero under a demand stops the run instead of dividing by it.
#include "common/timberfw/ec5_calc_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include "common/timbercommon/match_sign.h"

namespace timberfw {

namespace {

using Candidates = std::array<double, 8>;

// km stands on the y term of the even candidates of a biaxial check and on the z term of the
// odd ones; the fibres of candidate i are those of the eight-candidate stress tables.
constexpr std::array<bool, 8> kKmOnY = {true, false, true, false, true, false, true, false};

// Candidate i of a two-candidate check: the bending term of fibre i over the strength, plus the
// axial term a. ratio(demand, capacity) is the engine's guarded ratio.
template <class RatioOf>
void FillPairCandidates(Candidates& candidates, const std::array<double, 2>& stresses, double strength, double a,
                        const RatioOf& ratio)
{
    for (std::size_t i = 0; i < stresses.size(); ++i) candidates[i] = std::fabs(ratio(stresses[i], strength) + a);
}

// Candidate i of an eight-candidate check: the y and z bending terms of its fibres, km on one of
// them, plus the axial term a.
template <class RatioOf>
void FillBiaxialCandidates(Candidates& candidates, const Candidates& y, const Candidates& z, double fmy, double fmz,
                           double km, double a, const RatioOf& ratio)
{
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const double termY = ratio(y[i], fmy);
        const double termZ = ratio(z[i], fmz);
        candidates[i] = std::fabs((kKmOnY[i] ? termZ + km * termY : km * termZ + termY) + a);
    }
}

}  // namespace

void EC5_CalcEngine::CheckTension()
{
    record_.RatioAxial = std::fabs(Ratio(record_.SigT0d, record_.Ft0d));
}

// Kc is the smaller buckling factor; 1.0 when flexural buckling is not checked.
void EC5_CalcEngine::CheckCompression()
{
    record_.RatioAxial = std::fabs(Ratio(record_.SigN0d, record_.Kc * record_.Fc0d));
}

// The bending check about y carries kcrit of lateral buckling; its fibre of the larger ratio is
// the governing stress.
void EC5_CalcEngine::CheckBendingY()
{
    const double strength = record_.FmYd * record_.KCrit;
    const double r1 = std::fabs(Ratio(record_.SigMyd1, strength));
    const double r2 = std::fabs(Ratio(record_.SigMyd2, strength));
    record_.RatioLatBuck = std::max(r1, r2);
    record_.SigMyGov = r1 < r2 ? record_.SigMyd2 : record_.SigMyd1;
}

void EC5_CalcEngine::CheckBendingZ()
{
    FillPairCandidates(candidates_, pairZ_, record_.FmZd, 0.0, std::bind_front(&EC5_CalcEngine::Ratio, this));
    StoreMaxRatio(2, kStressZ, kStrengthCandidates);
}

void EC5_CalcEngine::CheckBiaxialBending()
{
    FillBiaxialCandidates(candidates_, eightY_, eightZ_, record_.FmYd, record_.FmZd, km_, 0.0,
                          std::bind_front(&EC5_CalcEngine::Ratio, this));
    StoreMaxRatio(8, kStressY | kStressZ, kStrengthCandidates);
}

void EC5_CalcEngine::CheckAxialBendingY()
{
    FillPairCandidates(candidates_, pairY_, record_.FmYd, AxialTerm(), std::bind_front(&EC5_CalcEngine::Ratio, this));
    StoreMaxRatio(2, kStressY, kStrengthCandidates);
}

void EC5_CalcEngine::CheckAxialBendingZ()
{
    FillPairCandidates(candidates_, pairZ_, record_.FmZd, AxialTerm(), std::bind_front(&EC5_CalcEngine::Ratio, this));
    StoreMaxRatio(2, kStressZ, kStrengthCandidates);
}

void EC5_CalcEngine::CheckAxialBiaxialBending()
{
    FillBiaxialCandidates(candidates_, eightY_, eightZ_, record_.FmYd, record_.FmZd, km_, AxialTerm(),
                          std::bind_front(&EC5_CalcEngine::Ratio, this));
    StoreMaxRatio(8, kStressY | kStressZ, kStrengthCandidates);
}

void EC5_CalcEngine::CheckShear()
{
    record_.RatioShearZ = std::fabs(Ratio(record_.TauZd, record_.Fvd));
    record_.RatioShearY = std::fabs(Ratio(record_.TauYd, record_.Fvd));
}

// Compression is N above the zero tolerance; tension or no axial force takes the tension term.
double EC5_CalcEngine::AxialTerm()
{
    if (point_.N > timbercommon::kZeroTolerance) {
        const double c = Ratio(record_.SigN0d, record_.Fc0d);
        return c * c;
    }
    return Ratio(record_.SigN0d, record_.Ft0d);
}

}  // namespace timberfw
