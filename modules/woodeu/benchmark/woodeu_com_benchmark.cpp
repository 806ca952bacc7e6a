// woodeu's member calculation through its COM objects on one thread, as the host drives it, beside
// the arithmetic control: points per second in codecheck's pattern (select, 21, 18, 19, 22, 23,
// 24, 26) and full results per second of the point at mid-span, where bending and the
// deflections govern (a results object made ready and asked for every result item, both grid
// tables, and every field of the report template and of the detailed report). A failed call, a
// point that was not checked or a text that should have content and has none stops the
// benchmark with what failed, and the program exits with 1.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"

namespace woodeu_bench {
namespace {

constexpr std::size_t kPointAtMidSpan = 2;

void BM_Points(benchmark::State& state) { codecheck_bench::RunPoints(state, &TimberBenchMember::Make); }
BENCHMARK(BM_Points);

void BM_FullResults(benchmark::State& state)
{
    codecheck_bench::RunFullResults(state, &TimberBenchMember::Make, kPointAtMidSpan);
}
BENCHMARK(BM_FullResults);

BENCHMARK(codecheck_bench::ArithmeticControl);

}  // namespace
}  // namespace woodeu_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
