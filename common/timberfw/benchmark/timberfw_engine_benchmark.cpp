// The timber check engine's runs per second on one thread: CalcEngine_Run over a C24
// beam-column of two calculation points and three load cases, each iteration selecting the
// other point in the host's forces object and running the check there. Both points pass, so a
// run that does not pass, or that stopped, fails the benchmark.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <exception>
#include <memory>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "hostapi/memb_definition.h"

namespace {

constexpr SHORT kBothPointsPass = 1;
constexpr std::size_t kPointCount = 2;

// gammaM 1.3, service class 1, buckling lengths of 3 m with coefficient 1, no lateral buckling,
// no tapered or curved check, k_ls 1.0.
MEMB_Definition BeamColumnDefinition()
{
    MEMB_Definition definition;
    definition.MemberLength = 3.0;
    definition.LengthFactor = {3.0, 3.0, 0.0, 0.0};
    definition.CoefY = 1.0;
    definition.CoefZ = 1.0;
    definition.gammaM0 = 1.3;
    definition.TimbClass = 1;
    definition.LaterBuck = 3;
    definition.UppFlange = 4;
    definition.LowFlange = 4;
    definition.NetSectionFactor = 1.0;
    definition.CodeData.CurveInts = {0, 0};
    definition.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    return definition;
}

void RunEngine(benchmark::State& state, const host::MemberHostObjects& objects)
{
    const MEMB_Definition definition = BeamColumnDefinition();
    timberfw::EC5_CalcEngine engine;
    engine.BindForces(objects.forces.Get());
    engine.BindMember(objects.member.Get());
    engine.BindSection(objects.section.Get());
    engine.BindCalcParams(objects.calcParams.Get());
    engine.BindLoadCases(objects.loadCases.Get());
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
            std::make_shared<host::MemberModel>(host::LoadMemberFile(TIMBERFW_BENCH_MEMBER)));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    RunEngine(state, objects);
}
BENCHMARK(BM_EngineRunsOverTwoPoints);

}  // namespace
