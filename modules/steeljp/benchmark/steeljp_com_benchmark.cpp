// A member check through the module's COM objects on one thread, as the host drives it, beside
// the arithmetic control: points per second in the host's pattern and full results per second
// of the point at the member's end, where every check runs. Runs the built module from the
// build's bin folder over the example member beam_column_h300.json.
#include <benchmark/benchmark.h>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/steeljp/benchmark/bench_member.h"

namespace steeljp_bench {
namespace {

constexpr std::size_t kPointAtEnd = 2;

void BM_PointsInHostPattern(benchmark::State& state) { codecheck_bench::RunPoints(state, &BenchMember::Make); }
BENCHMARK(BM_PointsInHostPattern);

void BM_FullResults(benchmark::State& state) { codecheck_bench::RunFullResults(state, &BenchMember::Make, kPointAtEnd); }
BENCHMARK(BM_FullResults);

BENCHMARK(codecheck_bench::ArithmeticControl);

}  // namespace
}  // namespace steeljp_bench

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
