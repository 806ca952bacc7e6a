// One whole NS point check through the check accessors, from reading the forces to the
// governing ratio, beside steeljp's whole point check and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/testing/beam_column_benchmark.h"
#include "modules/steelno/calc/testing/ns_point_benchmarks.h"
#include "platform/testing/arithmetic_control.h"

namespace {

void BM_NsBeamInBendingWithShear(benchmark::State& state) { steelno::testing::RunNsBeamPoint(state); }
BENCHMARK(BM_NsBeamInBendingWithShear);

void BM_NsColumnAboutBothAxes(benchmark::State& state) { steelno::testing::RunNsColumnPoint(state); }
BENCHMARK(BM_NsColumnAboutBothAxes);

// steeljp's H-400 beam-column with N, My, Mz and Qz, as its own calc benchmark runs it.
void BM_SteeljpBeamColumnPoint(benchmark::State& state) { steeljp::testing::RunBeamColumnPoint(state); }
BENCHMARK(BM_SteeljpBeamColumnPoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
