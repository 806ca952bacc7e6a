// The points path and full results on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly. The
// machine's own scaling beside them: the arithmetic control on as many threads.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/steeljp/benchmark/bench_member.h"

namespace steeljp_bench {
namespace {

constexpr std::size_t kPointAtEnd = 2;

void BM_PointsThreaded(benchmark::State& state) { codecheck_bench::RunPoints(state, &BenchMember::Make); }
BENCHMARK(BM_PointsThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_FullResultsThreaded(benchmark::State& state)
{
    codecheck_bench::RunFullResults(state, &BenchMember::Make, kPointAtEnd);
}
BENCHMARK(BM_FullResultsThreaded)->ThreadRange(1, 8)->UseRealTime();

BENCHMARK(codecheck_bench::ArithmeticControl)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace steeljp_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
