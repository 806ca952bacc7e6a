// The points path and full results on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly. The
// machine's own scaling beside them: a loop of arithmetic that touches no memory.
#include <benchmark/benchmark.h>

#include "modules/steeljp/benchmark/bench_runs.h"
#include "platform/testing/arithmetic_control.h"

namespace steeljp_bench {
namespace {

void BM_PointsThreaded(benchmark::State& state) { RunPoints(state); }
BENCHMARK(BM_PointsThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_FullResultsThreaded(benchmark::State& state) { RunFullResults(state); }
BENCHMARK(BM_FullResultsThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_ArithmeticThreaded(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_ArithmeticThreaded)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace steeljp_bench
