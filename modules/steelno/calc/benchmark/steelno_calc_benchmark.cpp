// One whole NS point check through the check accessors, from reading the forces to the
// governing ratio, beside steeljp's whole point check and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/testing/ns_members.h"
#include "platform/testing/arithmetic_control.h"

namespace {

// One item is one point; a point that fails or that the check could not check fails the run.
template <class Check>
void RunPointChecks(benchmark::State& state, Check& check)
{
    for (auto _ : state) {
        const int status = check.CheckMember();
        if (status != 1) {
            state.SkipWithError(status == -2 ? "a point the check could not check" : "a point that failed");
            break;
        }
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(check.GoverningRatio());
    }
    state.SetItemsProcessed(state.iterations());
}

// IPE 200 beam in bending with shear, lateral-torsional buckling checked over 3 m.
void BM_NsBeamInBendingWithShear(benchmark::State& state)
{
    steelno::testing::NsFakeAccessors accessors;
    steelno::testing::SetIpe200(accessors);
    accessors.Values({{1, 30e3}, {4, 50e3}, {33, 1.0}, {34, 1.0}});
    accessors.memberLength = 3.0;
    accessors.def.params.LaterBuck = 1;
    steelno::NsCheck check(accessors, accessors.def);
    RunPointChecks(state, check);
}
BENCHMARK(BM_NsBeamInBendingWithShear);

// HEB 200 column 4 m long with N and My, buckling about both axes.
void BM_NsColumnAboutBothAxes(benchmark::State& state)
{
    steelno::testing::NsFakeAccessors accessors;
    steelno::testing::SetHeb200Column(accessors);
    accessors.def.params.SuppCondY = accessors.def.params.SuppCondZ = 0;
    accessors.Values({{0, 600e3}, {1, 20e3}, {33, 1.0}, {34, 1.0}});
    steelno::NsCheck check(accessors, accessors.def);
    RunPointChecks(state, check);
}
BENCHMARK(BM_NsColumnAboutBothAxes);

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
