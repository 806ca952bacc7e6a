// The arithmetic control of the benchmarks: 1000 steps of a 64-bit linear congruential
// generator, registers only; one item is 1000 steps. Run in the same process as what a
// benchmark measures, it shows what the machine gave at that moment, on one thread and over
// several.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_control {

inline void RunArithmetic(benchmark::State& state)
{
    std::uint64_t x = static_cast<std::uint64_t>(state.thread_index()) + 1;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace bench_control
