// steelnl's whole-member checks and full presentations on 1, 2, 4 and 8 threads, each thread with
// a member, a calculation object and a results dialog of its own, beside the arithmetic control
// on as many threads: items per second of wall time over all threads, so that the scaling reads
// directly against the machine's own.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/steelnl/benchmark/steelnl_bench_member.h"

namespace steelnl_bench {
namespace {

void BM_WholeMemberChecksThreaded(benchmark::State& state)
{
    codecheck_bench::RunPoints(state, &SteelnlBenchMember::Make);
}
BENCHMARK(BM_WholeMemberChecksThreaded)->ThreadRange(1, 8)->UseRealTime();

void BM_FullPresentationsThreaded(benchmark::State& state)
{
    codecheck_bench::RunFullResults(state, &SteelnlBenchMember::Make, 0);
}
BENCHMARK(BM_FullPresentationsThreaded)->ThreadRange(1, 8)->UseRealTime();

BENCHMARK(codecheck_bench::ArithmeticControl)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
}  // namespace steelnl_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
