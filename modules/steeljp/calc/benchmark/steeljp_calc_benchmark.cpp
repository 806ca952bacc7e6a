// One whole AIJ-ASD 05 point check through the check accessors, from reading the forces to the
// governing ratio, beside the arithmetic control in the same run. Fixed inputs: the members of
// the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/beam_column_benchmark.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/point_check_run.h"

namespace {

using steeljp::testing::FakeCheckAccessors;

// H-400 beam-column with N, My, Mz and Qz: every step of the check runs.
void BM_BeamColumnPoint(benchmark::State& state) { steeljp::testing::RunBeamColumnPoint(state); }
BENCHMARK(BM_BeamColumnPoint);

// Equal-leg angle in compression over its width-thickness limit.
void BM_AnglePoint(benchmark::State& state)
{
    FakeCheckAccessors accessors;
    steeljp::testing::SetAngle100(accessors);
    accessors.Value(0, 50e3);
    steeljp::CODE_Calc calc(accessors);
    bench_control::RunPointChecks(state, calc);
}
BENCHMARK(BM_AnglePoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
