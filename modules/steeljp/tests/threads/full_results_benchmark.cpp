// Full results of steeljp through its COM objects, as a host asks them: for a point already
// calculated, a results object created, switched to the language, bound to the member's host
// objects, and every result item, both grid tables and every field of the report template read.
// The host client is bound and the language library loaded; a failed call fails the benchmark.
// The point's own calculation before each full result is outside the timing. On several
// threads, each checks a member of its own through a code object of its own, as a host checking
// a whole building model does.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <vector>

#include "host/objects/member_host_objects.h"
#include "modules/steeljp/tests/threads/loaded_steeljp.h"
#include "modules/steeljp/tests/threads/member_texts.h"

namespace {

using steeljp_threads::LoadedSteeljp;

// Loaded and registered once for the process: the threads of a run share it.
const LoadedSteeljp& Steeljp()
{
    static const LoadedSteeljp steeljp;
    return steeljp;
}

void FullResults(benchmark::State& state)
{
    const LoadedSteeljp& steeljp = Steeljp();
    if (!steeljp.Failure().empty()) {
        state.SkipWithError(steeljp.Failure().c_str());
        return;
    }
    const platform::ComPtr<host::ClientSite> site = LoadedSteeljp::MakeSite();
    const platform::ComPtr<IQDsnClient> code = LoadedSteeljp::CreateCodeObject();
    if (!code || FAILED(code->SetHost(site.Get()))) {
        state.SkipWithError("creating the code object and handing it the host");
        return;
    }
    const auto& models = steeljp.Models();
    const auto& model = models[static_cast<std::size_t>(state.thread_index()) % models.size()];
    const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
    const steeljp_threads::MemberCheck check = steeljp_threads::BindMember(*code.Get(), *model, objects);
    std::size_t texts = 0;
    LONG point = 0;
    for (auto _ : state) {
        state.PauseTiming();
        steeljp_threads::CalculatePoint(check, objects, point);
        point = (point + 1) % check.points;
        state.ResumeTiming();
        texts += steeljp_threads::ReadFullResults(check, objects, steeljp.Report()).size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["texts"] = benchmark::Counter(static_cast<double>(texts), benchmark::Counter::kAvgIterations);
}

void BM_FullResults(benchmark::State& state)
{
    try {
        FullResults(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_FullResults)->Unit(benchmark::kMicrosecond)->UseRealTime()->ThreadRange(1, 8);

// The machine's own scaling, for comparison: arithmetic alone on each thread, no memory shared.
void BM_PureArithmetic(benchmark::State& state)
{
    constexpr int kSteps = 10000;
    for (auto _ : state) {
        double x = 1.0 + state.thread_index();
        for (int i = 0; i < kSteps; ++i) x = x * 1.0000001 + 1e-9;
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PureArithmetic)->Unit(benchmark::kMicrosecond)->UseRealTime()->ThreadRange(1, 8);

}  // namespace

BENCHMARK_MAIN();
