// The loop of a whole-point benchmark: one item is one calculation point of a module's check
// object, from reading the forces to the governing ratio. A point the check could not check fails
// the run, and so does a failed point where the benchmark's member is to pass.
#pragma once

#include <benchmark/benchmark.h>

namespace bench_control {

enum class PointsMust { BeChecked, Pass };

template <class Check>
void RunPointChecks(benchmark::State& state, Check& check, PointsMust must = PointsMust::BeChecked)
{
    constexpr int kPassed = 1;
    constexpr int kNotCheckable = -2;
    for (auto _ : state) {
        const int status = check.CheckMember();
        if (status == kNotCheckable) {
            state.SkipWithError("a point the check could not check");
            break;
        }
        if (must == PointsMust::Pass && status != kPassed) {
            state.SkipWithError("a point that failed");
            break;
        }
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(check.GoverningRatio());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace bench_control
