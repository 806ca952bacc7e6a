// A member check through the module's COM objects on one thread, as the host drives it: points
// per second in the host's pattern and full results per second. Runs the built module from the
// build's bin folder over the example member beam_column_h300.json, beside the arithmetic
// control in the same run.
#include <benchmark/benchmark.h>

#include "modules/steeljp/benchmark/bench_runs.h"
#include "platform/testing/arithmetic_control.h"

namespace steeljp_bench {
namespace {

void BM_PointsInHostPattern(benchmark::State& state) { RunPoints(state); }
BENCHMARK(BM_PointsInHostPattern);

void BM_FullResults(benchmark::State& state) { RunFullResults(state); }
BENCHMARK(BM_FullResults);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace
}  // namespace steeljp_bench
