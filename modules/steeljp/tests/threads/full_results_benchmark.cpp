// Full results of steeljp through its COM objects, as a host asks them: for a point already
// calculated, a results object created, switched to the language, bound to the member's host
// objects, and every result item, both grid tables and every field of the report template read.
// The host client is bound and the language library loaded; a failed call fails the benchmark.
// The point's own calculation before each full result is outside the timing.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <vector>

#include "host/objects/member_host_objects.h"
#include "modules/steeljp/tests/threads/loaded_steeljp.h"
#include "modules/steeljp/tests/threads/member_texts.h"

namespace {

using steeljp_threads::LoadedSteeljp;

void BM_FullResultsOnOneThread(benchmark::State& state)
{
    try {
        const LoadedSteeljp steeljp;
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
        const auto& model = steeljp.Models().front();  // beam_column_h300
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
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_FullResultsOnOneThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
