// steeljp's whole point of the H-400 beam-column with N, My, Mz and Qz, where every step of the
// check runs: its own calc benchmark measures it, and the other modules' calc benchmarks run it
// beside their own points as the reference.
#pragma once

#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "platform/testing/point_check_run.h"

namespace steeljp::testing {

inline void RunBeamColumnPoint(benchmark::State& state)
{
    FakeCheckAccessors accessors;
    SetH400(accessors);
    accessors.def.loadType = 0;
    accessors.Values({{0, 200e3}, {2, 40e3}, {3, 5e3}, {5, 100e3}, {40, 40e3}, {44, 20e3}});
    steeljp::CODE_Calc calc(accessors);
    bench_control::RunPointChecks(state, calc);
}

}  // namespace steeljp::testing
