// woodeu's points (in codecheck's pattern) and full results on 1, 2, 4 and 8 threads, each thread
// with a member of its own, beside the arithmetic control on as many threads: items per second of
// wall time over all threads, so that the scaling reads directly against the machine's own.
#include "host/testing/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"

int main(int argc, char** argv)
{
    using woodeu_bench::TimberBenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_PointsThreaded", "BM_FullResultsThreaded"};
    codecheck_bench::RegisterMemberBenchmarks<TimberBenchMember>(names, &TimberBenchMember::Make,
                                                                 woodeu_bench::kPointAtMidSpan,
                                                                 codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
