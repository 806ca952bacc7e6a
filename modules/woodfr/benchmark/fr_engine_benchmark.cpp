// woodfr's check engine (its profile and record layout) beside woodeu's, the process's own, on
// one thread over the framework's two-point C24 beam-column: each run alternates the points and
// checks the instantaneous deflections of the member's load combinations (what a run does and
// the values it must find: engine_benchmark_run.h; woodfr's status and deflection ratio are the
// same there: both points pass, 0.45).
#include <benchmark/benchmark.h>

#include "common/timberfw/testing/engine_benchmark_run.h"
#include "host/codecheck/bench/bench_runs.h"
#include "modules/woodfr/fr_engine_profile.h"
#include "modules/woodfr/fr_record_layout.h"
#include "platform/testing/test_paths.h"

namespace {

void BM_WoodeuEngineRunsWithDeflectionsOverTwoPoints(benchmark::State& state)
{
    timberfwtest::engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(TIMBERFW_BENCH_MEMBER));
}
BENCHMARK(BM_WoodeuEngineRunsWithDeflectionsOverTwoPoints);

void BM_WoodfrEngineRunsWithDeflectionsOverTwoPoints(benchmark::State& state)
{
    timberfwtest::engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(TIMBERFW_BENCH_MEMBER),
                                                        &woodfr::FrEngineProfile(), &woodfr::FrRecordLayout());
}
BENCHMARK(BM_WoodfrEngineRunsWithDeflectionsOverTwoPoints);

BENCHMARK(bench_control::RunArithmetic)->Name("ArithmeticControl");

}  // namespace

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
