/*
 * Registers the member benchmarks for one thread or for several, then runs them and returns the
 * result of that run. Registration comes first so that the run finds them.
 */
#include "common/codefw/benchmark/bench_main.h"

#include "common/codefw/benchmark/bench_member.h"
#include "host/testing/bench/bench_runs.h"

namespace codefw_bench {

int RunOnOneThread(int argc, char** argv, MakeMember make, std::size_t point)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsInHostPattern", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<BenchMember>(names, make, point, codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}

int RunOnOneToEightThreads(int argc, char** argv, MakeMember make, std::size_t point)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsThreaded", "BM_FullResultsThreaded"};
    // The maker is passed on as a function, not as a finished member, so each thread can build its
    // own.
    codecheck_bench::RegisterMemberBenchmarks<BenchMember>(names, make, point, codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}

}  // namespace codefw_bench
