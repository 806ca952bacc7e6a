// The points path and full results on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly. The
// machine's own scaling beside them: a loop of arithmetic that touches no memory.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modules/steeljp/benchmark/bench_runs.h"

namespace steeljp_bench {
namespace {

void BM_PointsThreaded(benchmark::State& state) { RunPoints(state); }
BENCHMARK(BM_PointsThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_FullResultsThreaded(benchmark::State& state) { RunFullResults(state); }
BENCHMARK(BM_FullResultsThreaded)->ThreadRange(1, 8)->UseRealTime();

// 1000 steps of a 64-bit linear congruential generator: registers only.
void BM_ArithmeticThreaded(benchmark::State& state)
{
    std::uint64_t x = static_cast<std::uint64_t>(state.thread_index()) + 1;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArithmeticThreaded)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace steeljp_bench
