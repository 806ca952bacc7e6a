// One whole PN-B-03150 point check through the driver over the fake accessors, from reading the
// forces to the governing ratio, beside woodeu's check engine and the arithmetic control in the
// same run. Fixed inputs: the members of the point-check tests (a C24 beam in bending and shear,
// ratio 0.8125; a glulam column buckling about both axes, ratio 0.2778837); a point that fails or
// could not be checked stops its run with an error.
#include <benchmark/benchmark.h>

#include "common/timberfw/testing/engine_benchmark_run.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/testing/pn_members.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/point_check_run.h"
#include "platform/testing/test_paths.h"

namespace {

using woodpol::testing::PnFakeAccessors;

// The point check as the host runs it: the driver's Calculate, its answer as the record's status.
class PnPointCheck {
public:
    explicit PnPointCheck(PnFakeAccessors& accessors) : in_(accessors), driver_(accessors) {}

    int CheckMember()
    {
        driver_.Calculate();
        return in_.record.Status;
    }
    double GoverningRatio() { return driver_.GetRatio(); }

private:
    PnFakeAccessors& in_;
    woodpol::MCAL_Norm driver_;
};

// C24 100 x 200 mm: My 8 kNm with Vz 10 kN, medium-term.
void BM_PnC24BeamInBendingAndShear(benchmark::State& state)
{
    PnFakeAccessors accessors;
    woodpol::testing::SetUpC24Beam(accessors);
    accessors.Values({{1, 8e3}, {4, 1e4}, {38, 3.0}});
    PnPointCheck check(accessors);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_PnC24BeamInBendingAndShear);

// GL24h 140 x 280 mm: N 100 kN, buckling over 6 m about y and 2.5 m about z.
void BM_PnGlulamColumnAboutBothAxes(benchmark::State& state)
{
    PnFakeAccessors accessors;
    woodpol::testing::SetUpGlulamColumn(accessors);
    PnPointCheck check(accessors);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_PnGlulamColumnAboutBothAxes);

// woodeu's check engine with its deflection checks over its two-point beam-column.
void BM_Ec5EngineRunsWithDeflections(benchmark::State& state)
{
    timberfwtest::engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(TIMBERFW_BENCH_MEMBER));
}
BENCHMARK(BM_Ec5EngineRunsWithDeflections);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
