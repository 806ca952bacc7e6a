// One whole BS point check through the check accessors, from reading the forces to the governing
// ratio, beside steeljp's and steelno's whole point checks and the arithmetic control in the same
// run. Fixed inputs: the members of the check tests; a point that fails or could not be checked
// stops its run with an error.
#include <benchmark/benchmark.h>

#include "modules/steeljp/calc/testing/beam_column_benchmark.h"
#include "modules/steelno/calc/testing/ns_point_benchmarks.h"
#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/testing/bs_members.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/point_check_run.h"

namespace {

using steeluk::testing::BsFakeAccessors;

// The point check as the benchmark loop calls it: the record is the check's own, reset by every
// point.
class BsPointCheck {
public:
    explicit BsPointCheck(BsFakeAccessors& accessors) : in_(accessors) {}

    int CheckMember() { return steeluk::CheckMember(in_, in_.def, r_); }
    double GoverningRatio() const { return r_.Ratio; }

private:
    BsFakeAccessors& in_;
    steeluk::CODE_Result r_;
};

// UB 457x191x67 over 3 m: My 150 kNm with Fvz 100 kN, lateral-torsional buckling over the member.
void BM_BsUbBeamInBendingAndShear(benchmark::State& state)
{
    BsFakeAccessors accessors;
    steeluk::testing::SetUb457Beam(accessors);
    accessors.Values({{1, 150e3}, {4, 100e3}});
    BsPointCheck check(accessors);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_BsUbBeamInBendingAndShear);

// UC 254x254x73 column 4 m long: N 1000 kN, buckling about both axes.
void BM_BsUcColumnAboutBothAxes(benchmark::State& state)
{
    BsFakeAccessors accessors;
    steeluk::testing::SetUc254Column(accessors);
    accessors.Value(0, 1000e3);
    BsPointCheck check(accessors);
    bench_control::RunPointChecks(state, check, bench_control::PointsMust::Pass);
}
BENCHMARK(BM_BsUcColumnAboutBothAxes);

void BM_NsBeamInBendingWithShear(benchmark::State& state) { steelno::testing::RunNsBeamPoint(state); }
BENCHMARK(BM_NsBeamInBendingWithShear);

void BM_NsColumnAboutBothAxes(benchmark::State& state) { steelno::testing::RunNsColumnPoint(state); }
BENCHMARK(BM_NsColumnAboutBothAxes);

void BM_SteeljpBeamColumnPoint(benchmark::State& state) { steeljp::testing::RunBeamColumnPoint(state); }
BENCHMARK(BM_SteeljpBeamColumnPoint);

void BM_Arithmetic(benchmark::State& state) { bench_control::RunArithmetic(state); }
BENCHMARK(BM_Arithmetic);

}  // namespace

BENCHMARK_MAIN();
