// The timber check engine's runs over the two-point C24 beam-column of the engine benchmark
// (common/timberfw/benchmark/two_point_member.json): each iteration selects the other point in
// the host's forces object, runs the check there (CalcEngine_Run) and the instantaneous
// deflection checks about y and z at L/300 over the member's load cases (RecalcForCase,
// CheckDeflections unscaled, MaxDeflectionRatio), as the calculation object's slots 18 and 22 to
// 24 do. Both points pass (their governing stability ratios, worked by hand: 0.686 at N 30 kN,
// My 4 kN m and 0.481 at N 20 kN, My -3 kN m), and so do the deflections: the instantaneous
// deflection takes the variable cases of a combination, CO1 1.5 * 3 mm = 4.5 mm about y and
// CO2 1.5 * 2 mm = 3 mm about z, against 3 m / 300 = 10 mm: ratios 0.45 and 0.30. A run that
// does not pass, that stopped, or whose largest deflection ratio is not 0.45, fails the
// benchmark. The engine benchmark measures it, and other timber benchmarks run it beside their
// own checks, with the engine of their module's profile and record layout.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_limit.h"
#include "common/timberfw/ec5_record_layout.h"
#include "common/timberfw/engine_profile.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "host/objects/member_json.h"

namespace timberfwtest::engine_benchmark {

constexpr SHORT kBothPointsPass = 1;
constexpr std::size_t kPointCount = 2;
constexpr double kMemberLength = 3.0;  // buckling lengths too, with coefficient 1
constexpr double kUnscaled = 1.0;
constexpr double kDeflectionRatio = 0.45;  // 4.5 mm of 10 mm
constexpr double kRatioTolerance = 1e-6;

// The check definition with the instantaneous deflection checks about y and z switched on (their
// limits L/300 are the definition's).
inline MEMB_Definition DeflectionDefinition()
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(kMemberLength);
    definition.DeflFlagsY = timberfw::kDeflInstantBit;
    definition.DeflFlagsZ = timberfw::kDeflInstantBit;
    return definition;
}

// The deflection checks of the point run last; false when one fails or the ratio is not the
// one worked by hand.
inline bool DeflectionsPass(timberfw::EC5_CalcEngine& engine)
{
    if (engine.RecalcForCase() != 1 || engine.CheckDeflections(kUnscaled, kUnscaled) != 1) return false;
    return std::abs(engine.MaxDeflectionRatio() - kDeflectionRatio) < kRatioTolerance;
}

// What an iteration runs beside the check of the point, and the counter of its rate.
struct EngineLoop {
    bool deflections;
    const char* counter;
};

// The engine of the process's module, or of profile and layout when given, over the points in turn.
inline void RunEngineLoop(benchmark::State& state, const host::MemberHostObjects& objects,
                          const timberfw::EngineProfile* profile, const timberfw::RecordLayout* layout,
                          EngineLoop loop)
{
    const MEMB_Definition definition = DeflectionDefinition();
    timberfw::EC5_CalcEngine engine(profile != nullptr ? profile : timberfw::ThisEngineProfile(), layout);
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
        if (loop.deflections && !DeflectionsPass(engine)) {
            state.SkipWithError("the deflections did not pass, or their ratio is not 0.45");
            break;
        }
        benchmark::DoNotOptimize(engine.GetMaxRatio());
        point = (point + 1) % kPointCount;
    }
    state.counters[loop.counter] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Each run with the deflection checks of the load cases, as the calculation object's slots 18 and
// 22 to 24 do.
inline void RunEngine(benchmark::State& state, const host::MemberHostObjects& objects,
                      const timberfw::EngineProfile* profile = nullptr, const timberfw::RecordLayout* layout = nullptr)
{
    RunEngineLoop(state, objects, profile, layout, {.deflections = true, .counter = "runs_per_second"});
}

// The checks of the points alone (slot 18), without the deflections of the load cases, which a
// host asks once for a member's case set (slot 22).
inline void RunEnginePoints(benchmark::State& state, const host::MemberHostObjects& objects,
                            const timberfw::EngineProfile* profile = nullptr,
                            const timberfw::RecordLayout* layout = nullptr)
{
    RunEngineLoop(state, objects, profile, layout, {.deflections = false, .counter = "points_per_second"});
}

using EngineRunner = void (*)(benchmark::State&, const host::MemberHostObjects&, const timberfw::EngineProfile*,
                              const timberfw::RecordLayout*);

// The engine's runs over the member file at memberPath, by run (RunEngine unless given).
inline void RunEngineOverMember(benchmark::State& state, const std::string& memberPath,
                                const timberfw::EngineProfile* profile = nullptr,
                                const timberfw::RecordLayout* layout = nullptr, EngineRunner run = &RunEngine)
{
    host::MemberHostObjects objects;
    try {
        objects = host::CreateMemberHostObjects(std::make_shared<host::MemberModel>(host::LoadMemberFile(memberPath)));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    run(state, objects, profile, layout);
}

}  // namespace timberfwtest::engine_benchmark
