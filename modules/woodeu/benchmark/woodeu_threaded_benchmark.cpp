// woodeu's points (in codecheck's pattern) and full results on 1, 2, 4 and 8 threads, each thread
// with a member of its own, beside the arithmetic control on as many threads: items per second of
// wall time over all threads, so that the scaling reads directly against the machine's own.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"

namespace woodeu_bench {
namespace {

constexpr std::size_t kPointAtMidSpan = 2;

void BM_PointsThreaded(benchmark::State& state) { codecheck_bench::RunPoints(state, &TimberBenchMember::Make); }
BENCHMARK(BM_PointsThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_FullResultsThreaded(benchmark::State& state)
{
    codecheck_bench::RunFullResults(state, &TimberBenchMember::Make, kPointAtMidSpan);
}
BENCHMARK(BM_FullResultsThreaded)->ThreadRange(1, 8)->UseRealTime();

BENCHMARK(codecheck_bench::ArithmeticControl)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace woodeu_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
