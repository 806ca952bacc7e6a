// steelno's whole points of the beam and the column of its check tests: its own calc benchmark
// measures them, and the other modules' calc benchmarks run them beside their own points.
#pragma once

#include <benchmark/benchmark.h>

#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/testing/ns_members.h"
#include "platform/testing/point_check_run.h"

namespace steelno::testing {

// IPE 200 beam in bending with shear, lateral-torsional buckling checked over 3 m.
inline void RunNsBeamPoint(benchmark::State& state)
{
    NsFakeAccessors accessors;
    SetIpe200(accessors);
    accessors.Values({{1, 30e3}, {4, 50e3}, {33, 1.0}, {34, 1.0}});
    accessors.memberLength = 3.0;
    accessors.def.params.LaterBuck = 1;
    NsCheck check(accessors, accessors.def);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}

// HEB 200 column 4 m long with N and My, buckling about both axes over system lengths of 4 m.
inline void RunNsColumnPoint(benchmark::State& state)
{
    NsFakeAccessors accessors;
    SetHeb200Column(accessors);
    accessors.def.params.SuppCondY = accessors.def.params.SuppCondZ = 0;
    accessors.Values({{0, 600e3}, {1, 20e3}, {29, 4.0}, {30, 4.0}, {33, 1.0}, {34, 1.0}});
    NsCheck check(accessors, accessors.def);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}

}  // namespace steelno::testing
