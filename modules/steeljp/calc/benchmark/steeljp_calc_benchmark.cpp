// One whole AIJ-ASD 05 point check through the check accessors, from reading the forces to the
// governing ratio, beside the arithmetic control in the same run. Fixed inputs: the members of
// the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "platform/testing/arithmetic_control.h"

namespace {

using steeljp::testing::FakeCheckAccessors;

void RunPointChecks(benchmark::State& state, FakeCheckAccessors& accessors)
{
    constexpr int kNotCheckable = -2;
    steeljp::CODE_Calc calc(accessors);
    for (auto _ : state) {
        const int status = calc.CheckMember();
        if (status == kNotCheckable) {
            state.SkipWithError("a point the check could not check");
            break;
        }
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(calc.GoverningRatio());
    }
    state.SetItemsProcessed(state.iterations());
}

// H-400 beam-column with N, My, Mz and Qz: every step of the check runs.
void BM_BeamColumnPoint(benchmark::State& state)
{
    FakeCheckAccessors accessors;
    steeljp::testing::SetH400(accessors);
    accessors.def.loadType = 0;
    accessors.Values({{0, 200e3}, {2, 40e3}, {3, 5e3}, {5, 100e3}, {40, 40e3}, {44, 20e3}});
    RunPointChecks(state, accessors);
}
BENCHMARK(BM_BeamColumnPoint);

// Equal-leg angle in compression over its width-thickness limit.
void BM_AnglePoint(benchmark::State& state)
{
    FakeCheckAccessors accessors;
    steeljp::testing::SetAngle100(accessors);
    accessors.Value(0, 50e3);
    RunPointChecks(state, accessors);
}
BENCHMARK(BM_AnglePoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
