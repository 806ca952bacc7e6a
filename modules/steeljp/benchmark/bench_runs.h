// The timed loops that the single-thread and the threaded benchmarks share. Each runs on a
// member of the calling thread's own; a failed call ends the benchmark with what failed.
#pragma once

#include <benchmark/benchmark.h>

namespace steeljp_bench {

// The points of the example member one after another in the host's pattern (select, calculate,
// ratio, messages); one item is one point.
void RunPoints(benchmark::State& state);

// Full results of the point at the example member's end, where every check runs: a results
// object with its language library, every result item, both grid tables and every field of the
// module's report template; one item is one point's full results. Fails on any text that should
// have content and is empty or a placeholder.
void RunFullResults(benchmark::State& state);

}  // namespace steeljp_bench
