// steelnl's whole-member checks and full presentations on 1, 2, 4 and 8 threads, each thread with
// a member, a calculation object and a results dialog of its own, beside the arithmetic control
// on as many threads: items per second of wall time over all threads, so that the scaling reads
// directly against the machine's own.
#include "host/testing/bench/bench_runs.h"
#include "modules/steelnl/benchmark/steelnl_bench_member.h"

int main(int argc, char** argv)
{
    using steelnl_bench::SteelnlBenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_WholeMemberChecksThreaded", "BM_FullPresentationsThreaded"};
    codecheck_bench::RegisterMemberBenchmarks<SteelnlBenchMember>(names, &SteelnlBenchMember::Make, 0,
                                                                  codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
