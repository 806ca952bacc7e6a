// woodfr's member calculation through its COM objects on one thread, as the host drives it, beside
// woodeu's member (its points and full results) and the arithmetic control in the same run:
// points per second in codecheck's pattern and full results per second of the torsion beam's
// point, whose shear with torsion and instantaneous deflection govern (every result item, both
// grid tables and every field of "woodfr.rtf" and "woodfr_dr.rtf"). A failed call, a point that
// was not checked or a text that should have content and has none stops the benchmark with what
// failed, and the program exits with 1.
#include "modules/woodfr/benchmark/fr_bench_member.h"

using woodeu_bench::TimberBenchMember;
using woodfr_bench::kTorsionPoint;
using woodfr_bench::MakeFrMember;

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_Points", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<TimberBenchMember>(names, &MakeFrMember, kTorsionPoint,
                                                                 codecheck_bench::Threads::One);
    benchmark::RegisterBenchmark("BM_WoodeuPoints", [](benchmark::State& state) {
        codecheck_bench::RunPoints<TimberBenchMember>(state, &TimberBenchMember::Make);
    });
    benchmark::RegisterBenchmark("BM_WoodeuFullResults", [](benchmark::State& state) {
        codecheck_bench::RunFullResults<TimberBenchMember>(state, &TimberBenchMember::Make,
                                                           woodeu_bench::kPointAtMidSpan);
    });
    return codecheck_bench::RunBenchmarks(argc, argv);
}
