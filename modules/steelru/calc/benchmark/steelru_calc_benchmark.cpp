// One whole SNiP point check through the check accessors, from reading the forces to the
// governing ratio, beside steeljp's whole point check and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"
#include "platform/testing/arithmetic_control.h"

namespace {

constexpr int kNotCheckable = -2;

// One item is one point; a point the check could not check fails the run.
template <class Check>
void RunPointChecks(benchmark::State& state, Check& check)
{
    for (auto _ : state) {
        const int status = check.CheckMember();
        if (status == kNotCheckable) {
            state.SkipWithError("a point the check could not check");
            break;
        }
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(check.GoverningRatio());
    }
    state.SetItemsProcessed(state.iterations());
}

// Rolled I beam in bending with shear: strength, local stability and the combined stress run.
void BM_SnipBeamInBendingWithShear(benchmark::State& state)
{
    steelru::testing::CoreFakeAccessors accessors;
    steelru::testing::SetRolledBeamWithShear(accessors);
    steelru::SnipCheck check(accessors);
    RunPointChecks(state, check);
}
BENCHMARK(BM_SnipBeamInBendingWithShear);

// Rolled I column buckling about both axes, its limit slenderness checked.
void BM_SnipColumnAboutBothAxes(benchmark::State& state)
{
    steelru::testing::CoreFakeAccessors accessors;
    steelru::testing::SetRolledColumn(accessors, 2.5);
    steelru::SnipCheck check(accessors);
    RunPointChecks(state, check);
}
BENCHMARK(BM_SnipColumnAboutBothAxes);

// steeljp's H-400 beam-column with N, My, Mz and Qz, as its own calc benchmark runs it.
void BM_SteeljpBeamColumnPoint(benchmark::State& state)
{
    steeljp::testing::FakeCheckAccessors accessors;
    steeljp::testing::SetH400(accessors);
    accessors.def.loadType = 0;
    accessors.Values({{0, 200e3}, {2, 40e3}, {3, 5e3}, {5, 100e3}, {40, 40e3}, {44, 20e3}});
    steeljp::CODE_Calc calc(accessors);
    RunPointChecks(state, calc);
}
BENCHMARK(BM_SteeljpBeamColumnPoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
