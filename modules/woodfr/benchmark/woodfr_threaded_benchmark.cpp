// woodfr's points (in codecheck's pattern) and full results of its torsion beam on 1, 2, 4 and 8
// threads, each thread with a member of its own, beside the arithmetic control on as many threads:
// items per second of wall time over all threads, so that the scaling reads directly against the
// machine's own.
#include "modules/woodfr/benchmark/fr_bench_member.h"

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsThreaded", "BM_FullResultsThreaded"};
    codecheck_bench::RegisterMemberBenchmarks<woodeu_bench::TimberBenchMember>(
        names, &woodfr_bench::MakeFrMember, woodfr_bench::kTorsionPoint, codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
