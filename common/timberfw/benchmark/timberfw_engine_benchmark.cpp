// The timber check engine's runs per second on one thread: CalcEngine_Run over a C24
// beam-column of two calculation points and three load cases, each iteration selecting the
// other point in the host's forces object and running the check there. Both points pass (their
// governing stability ratios, worked by hand: 0.686 at N 30 kN, My 4 kN m and 0.481 at N 20 kN,
// My -3 kN m), so a run that does not pass, or that stopped, fails the benchmark.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <exception>
#include <memory>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace {

constexpr SHORT kBothPointsPass = 1;
constexpr std::size_t kPointCount = 2;
constexpr double kMemberLength = 3.0;  // buckling lengths too, with coefficient 1

void RunEngine(benchmark::State& state, const host::MemberHostObjects& objects)
{
    const MEMB_Definition definition = timberfwtest::CheckDefinition(kMemberLength);
    timberfw::EC5_CalcEngine engine;
    timberfwtest::BindMemberObjects(engine, objects);
    engine.BindMemberRecord(&definition);
    std::size_t point = 0;
    for (auto _ : state) {
        if (!objects.forces->SelectPoint(point)) {
            state.SkipWithError("the host could not select the calculation point");
            break;
        }
        const SHORT status = engine.CalcEngine_Run();
        if (status != kBothPointsPass || timberfw::RunStopped(engine.GetResultsRecord().CheckFlags)) {
            state.SkipWithError("a run did not pass, or it stopped");
            break;
        }
        benchmark::DoNotOptimize(engine.GetMaxRatio());
        point = (point + 1) % kPointCount;
    }
    state.counters["runs_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineRunsOverTwoPoints(benchmark::State& state)
{
    host::MemberHostObjects objects;
    try {
        objects = host::CreateMemberHostObjects(
            std::make_shared<host::MemberModel>(host::LoadMemberFile(test_paths::FromBin(TIMBERFW_BENCH_MEMBER))));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    RunEngine(state, objects);
}
BENCHMARK(BM_EngineRunsOverTwoPoints);

}  // namespace
