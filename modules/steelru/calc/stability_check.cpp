// Which stability checks run in each stress state, and the governing ratio of the two groups.
#include <cmath>
#include <iterator>

#include "modules/steelru/calc/stability_input.h"
#include "modules/steelru/calc/stability_ratios.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// Positions of the single checks in StabilityRatios (group 1) and StabilityAux (group 2).
enum StabilityGroup1 : int { kUfbMy = 0, kUfbN, kUfbEccY, kUfbEccZ, kUfbElasticY, kUfbElasticZ };
enum StabilityGroup2 : int { kUfbOutY = 0, kUfbOutZ, kUfbReducedY, kUfbReducedZ, kUfbBiaxial };

// Group 1 in its governing order: "UFB[N]" first, then "UFB[My]" and the rest.
constexpr int kStabilityGroup1Order[] = {kUfbN, kUfbMy, kUfbEccY, kUfbEccZ, kUfbElasticY, kUfbElasticZ};

// The stress states whose checks run, by state 0..8.
struct StabilityStateChecks {
    bool buckling;
    bool ltb;
    bool axisY;
    bool axisZ;
    bool biaxial;
};
constexpr StabilityStateChecks kStabilityStates[] = {
    {false, false, false, false, false},  // 0 tension
    {false, true, false, false, false},   // 1 My
    {false, false, false, false, false},  // 2 Mz
    {false, true, false, false, false},   // 3 My and Mz
    {true, false, false, false, false},   // 4 compression
    {true, true, true, false, false},     // 5 N and My
    {true, false, false, true, false},    // 6 N and Mz
    {true, true, false, false, true},     // 7 N, My and Mz: the axes by the rules below
    {false, false, false, false, false},  // 8 no force
};

// Runs the checks and keeps the first value it could not evaluate.
class StabilityRun {
public:
    StabilityRun(const StabilityInput& in, CODE_Result& result, double resistance)
        : case_{in, result, resistance}
    {
    }

    void Put(double& slot, const StabilityValue& value)
    {
        if (value) {
            slot = *value;
        } else {
            slot = 0.0;
            failed_ = true;
        }
    }

    const StabilityCase& Case() const { return case_; }
    CODE_Result& Result() { return case_.result; }
    bool Failed() const { return failed_; }

private:
    StabilityCase case_;
    bool failed_ = false;
};

// The four checks of one bending axis.
void StabilityAllAxisChecks(StabilityRun& run, int axis)
{
    CODE_Result& r = run.Result();
    const bool y = axis == kStabilityAxisY;
    run.Put(r.StabilityRatios[y ? kUfbEccY : kUfbEccZ], EccentricRatio(run.Case(), axis));
    run.Put(r.StabilityRatios[y ? kUfbElasticY : kUfbElasticZ], ElasticStabilityRatio(run.Case(), axis));
    run.Put(r.StabilityAux[y ? kUfbOutY : kUfbOutZ], OutOfPlaneRatio(run.Case(), axis));
    run.Put(r.StabilityAux[y ? kUfbReducedY : kUfbReducedZ], OutOfPlaneReducedRatio(run.Case(), axis));
}

// State 7: all four checks about both axes when "UFB[NMyMz]" is 0; then the weaker axis
// takes the phi_e and c checks of the stronger one's bending where m_ef or lambda say so.
void StabilityBiaxialAxisRules(StabilityRun& run)
{
    CODE_Result& r = run.Result();
    const StabilitySection& s = run.Case().in.section;
    if (r.StabilityAux[kUfbBiaxial] == 0.0 && run.Case().in.n > formulas::kAbsent) {
        StabilityAllAxisChecks(run, kStabilityAxisY);
        StabilityAllAxisChecks(run, kStabilityAxisZ);
    }
    const double mY = r.EccentricityY[0];
    const double mZ = r.EccentricityZ[0];
    const double mefY = r.EccentricityY[1];
    const double mefZ = r.EccentricityZ[1];
    if (s.iz < s.iy) {
        if (mefZ < mY || r.LambdaZ < r.LambdaY) {
            run.Put(r.StabilityRatios[kUfbEccY], EccentricRatio(run.Case(), kStabilityAxisY));
        }
        if (mefZ < mY) run.Put(r.StabilityAux[kUfbOutY], OutOfPlaneRatio(run.Case(), kStabilityAxisY));
    } else if (s.iz > s.iy) {
        if (mefY < mZ || r.LambdaY < r.LambdaZ) {
            run.Put(r.StabilityRatios[kUfbEccZ], EccentricRatio(run.Case(), kStabilityAxisZ));
        }
        if (mefY < mZ) run.Put(r.StabilityAux[kUfbOutZ], OutOfPlaneRatio(run.Case(), kStabilityAxisZ));
    }
}

void StabilityRunState(StabilityRun& run, int state)
{
    if (state < 0 || state >= static_cast<int>(std::size(kStabilityStates))) return;
    const StabilityStateChecks& checks = kStabilityStates[state];
    CODE_Result& r = run.Result();
    if (checks.buckling) run.Put(r.StabilityRatios[kUfbN], BucklingRatio(run.Case()));
    if (checks.ltb) run.Put(r.StabilityRatios[kUfbMy], LtbRatio(run.Case()));
    if (checks.axisY) StabilityAllAxisChecks(run, kStabilityAxisY);
    if (checks.axisZ) StabilityAllAxisChecks(run, kStabilityAxisZ);
    if (checks.biaxial) {
        run.Put(r.StabilityAux[kUfbBiaxial], BiaxialRatio(run.Case()));
        StabilityBiaxialAxisRules(run);
    }
}

// The governing ratio of each group by strict comparison in the fixed order; the index is the
// 1-based position, 0 when no ratio is above 0.
double StabilityGoverning(CODE_Result& r)
{
    double group1 = 0.0;
    SHORT index1 = 0;
    for (SHORT k = 0; k < static_cast<SHORT>(std::size(kStabilityGroup1Order)); ++k) {
        const double value = r.StabilityRatios[kStabilityGroup1Order[k]];
        if (value > group1) {
            group1 = value;
            index1 = static_cast<SHORT>(k + 1);
        }
    }
    double group2 = 0.0;
    SHORT index2 = 0;
    for (SHORT k = 0; k < static_cast<SHORT>(r.StabilityAux.size()); ++k) {
        if (r.StabilityAux[k] > group2) {
            group2 = r.StabilityAux[k];
            index2 = static_cast<SHORT>(k + 1);
        }
    }
    r.StabilityIndex = index1;
    r.StabilityCase = index2;
    return group1 > group2 ? group1 : group2;
}

}  // namespace

StabilityOutcome CheckMemberStability(const StabilityInput& in, CODE_Result& result)
{
    const bool factorsValid = result.GammaN > formulas::kZeroDivisor && std::isfinite(result.GammaN);
    const double resistance = factorsValid ? result.Ry * result.GammaCStability / result.GammaN : 0.0;
    StabilityRun run(in, result, resistance);
    StabilityRunState(run, result.StressState);
    if (run.Failed()) {
        const bool resistanceValid = resistance > formulas::kZeroDivisor && std::isfinite(resistance);
        return {0.0, resistanceValid ? StabilityFault::kZeroDivisor : StabilityFault::kDesignResistance};
    }
    return {StabilityGoverning(result), StabilityFault::kNone};
}

}  // namespace steelru
