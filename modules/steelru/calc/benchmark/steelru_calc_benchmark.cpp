// One whole SNiP point check through the check accessors, from reading the forces to the
// governing ratio, beside steeljp's whole point check and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/testing/beam_column_benchmark.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/point_check_run.h"

namespace {

// Rolled I beam in bending with shear: strength, local stability and the combined stress run.
void BM_SnipBeamInBendingWithShear(benchmark::State& state)
{
    steelru::testing::CoreFakeAccessors accessors;
    steelru::testing::SetRolledBeamWithShear(accessors);
    steelru::SnipCheck check(accessors);
    bench_control::RunPointChecks(state, check);
}
BENCHMARK(BM_SnipBeamInBendingWithShear);

// Rolled I column buckling about both axes, its limit slenderness checked.
void BM_SnipColumnAboutBothAxes(benchmark::State& state)
{
    steelru::testing::CoreFakeAccessors accessors;
    steelru::testing::SetRolledColumn(accessors, 2.5);
    steelru::SnipCheck check(accessors);
    bench_control::RunPointChecks(state, check);
}
BENCHMARK(BM_SnipColumnAboutBothAxes);

// steeljp's H-400 beam-column with N, My, Mz and Qz, as its own calc benchmark runs it.
void BM_SteeljpBeamColumnPoint(benchmark::State& state) { steeljp::testing::RunBeamColumnPoint(state); }
BENCHMARK(BM_SteeljpBeamColumnPoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
