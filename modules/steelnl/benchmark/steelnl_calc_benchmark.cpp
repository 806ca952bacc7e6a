// steelnl through its calculation object on one thread, as the host drives it, beside the
// arithmetic control. Whole-member checks per second: each a CalculMember over the member's four
// calculation points with classification, stability and cross-section checks. Full
// presentations per second: after one check, each a presentation made by CreateDetailedResults
// and read as codecheck --items --report reads it, its texts checked. A check that does not end
// in a verdict, a missing presentation, a failed read or a text that should have content and has
// none stops the benchmark with what failed, and the program exits with 1.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/steelnl/benchmark/steelnl_bench_member.h"

namespace steelnl_bench {
namespace {

void BM_WholeMemberChecks(benchmark::State& state)
{
    codecheck_bench::RunPoints(state, &SteelnlBenchMember::Make);
}
BENCHMARK(BM_WholeMemberChecks);

void BM_FullPresentations(benchmark::State& state)
{
    codecheck_bench::RunFullResults(state, &SteelnlBenchMember::Make, 0);
}
BENCHMARK(BM_FullPresentations);

BENCHMARK(codecheck_bench::ArithmeticControl);

}  // namespace
}  // namespace steelnl_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
