// One whole NS point check through the check accessors, from reading the forces to the
// governing ratio, beside steeljp's whole point check and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/testing/beam_column_benchmark.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/testing/ns_members.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/point_check_run.h"

namespace {

// IPE 200 beam in bending with shear, lateral-torsional buckling checked over 3 m.
void BM_NsBeamInBendingWithShear(benchmark::State& state)
{
    steelno::testing::NsFakeAccessors accessors;
    steelno::testing::SetIpe200(accessors);
    accessors.Values({{1, 30e3}, {4, 50e3}, {33, 1.0}, {34, 1.0}});
    accessors.memberLength = 3.0;
    accessors.def.params.LaterBuck = 1;
    steelno::NsCheck check(accessors, accessors.def);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_NsBeamInBendingWithShear);

// HEB 200 column 4 m long with N and My, buckling about both axes.
void BM_NsColumnAboutBothAxes(benchmark::State& state)
{
    steelno::testing::NsFakeAccessors accessors;
    steelno::testing::SetHeb200Column(accessors);
    accessors.def.params.SuppCondY = accessors.def.params.SuppCondZ = 0;
    accessors.Values({{0, 600e3}, {1, 20e3}, {33, 1.0}, {34, 1.0}});
    steelno::NsCheck check(accessors, accessors.def);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_NsColumnAboutBothAxes);

// steeljp's H-400 beam-column with N, My, Mz and Qz, as its own calc benchmark runs it.
void BM_SteeljpBeamColumnPoint(benchmark::State& state) { steeljp::testing::RunBeamColumnPoint(state); }
BENCHMARK(BM_SteeljpBeamColumnPoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
