// The timber check engine's runs per second on one thread over a C24 beam-column of two
// calculation points and three load cases, alternating between the points, with the deflection
// checks of each run (what a run does and the values it must find: engine_benchmark_run.h).
#include <benchmark/benchmark.h>

#include "common/timberfw/testing/engine_benchmark_run.h"
#include "host/testing/bench/bench_runs.h"
#include "platform/testing/test_paths.h"

namespace {

void BM_EngineRunsWithDeflectionsOverTwoPoints(benchmark::State& state)
{
    timberfwtest::engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(TIMBERFW_BENCH_MEMBER));
}
BENCHMARK(BM_EngineRunsWithDeflectionsOverTwoPoints);

BENCHMARK(bench_control::RunArithmetic)->Name("ArithmeticControl");

}  // namespace

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
