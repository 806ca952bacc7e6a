// The points path and full results on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly. The
// machine's own scaling beside them: the arithmetic control on as many threads.
#include "host/codecheck/bench/bench_runs.h"
#include "modules/steeljp/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsThreaded", "BM_FullResultsThreaded"};
    codecheck_bench::RegisterMemberBenchmarks<codefw_bench::BenchMember>(names, &steeljp_bench::MakeMember,
                                                                         steeljp_bench::kPointAtEnd,
                                                                         codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
