// woodfr's check engine (its profile and record layout) beside woodeu's, the process's own, on
// one thread over the framework's two-point C24 beam-column, alternating the points: the checks
// of the points alone (points per second), and each run with the instantaneous deflections of
// the member's load combinations (runs per second). What a run does and the values it must find:
// engine_benchmark_run.h; woodfr's are the same there (both points pass, deflection ratio 0.45).
// woodfr's member is the framework's with the psi factors of its variable natures, which its
// combination rule reads (the instantaneous deflections do not depend on them).
#include <benchmark/benchmark.h>

#include "common/timberfw/testing/engine_benchmark_run.h"
#include "host/testing/bench/bench_runs.h"
#include "modules/woodfr/fr_engine_profile.h"
#include "modules/woodfr/fr_record_layout.h"
#include "platform/testing/test_paths.h"

namespace {

namespace engine_benchmark = timberfwtest::engine_benchmark;

void WoodeuEngine(benchmark::State& state, engine_benchmark::EngineRunner run)
{
    engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(TIMBERFW_BENCH_MEMBER), nullptr, nullptr, run);
}

void WoodfrEngine(benchmark::State& state, engine_benchmark::EngineRunner run)
{
    engine_benchmark::RunEngineOverMember(state, test_paths::FromBin(FR_BENCH_MEMBER), &woodfr::FrEngineProfile(),
                                          &woodfr::FrRecordLayout(), run);
}

BENCHMARK_CAPTURE(WoodeuEngine, PointsOverTwoPoints, &engine_benchmark::RunEnginePoints);
BENCHMARK_CAPTURE(WoodfrEngine, PointsOverTwoPoints, &engine_benchmark::RunEnginePoints);
BENCHMARK_CAPTURE(WoodeuEngine, RunsWithDeflectionsOverTwoPoints, &engine_benchmark::RunEngine);
BENCHMARK_CAPTURE(WoodfrEngine, RunsWithDeflectionsOverTwoPoints, &engine_benchmark::RunEngine);

BENCHMARK(bench_control::RunArithmetic)->Name("ArithmeticControl");

}  // namespace

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
