// The points path and full results on 1, 2, 4 and 8 threads, each thread with a member of its
// own; items per second of wall time over all threads, so that the scaling reads directly. The
// machine's own scaling beside them: the arithmetic control on as many threads.
#include "common/codefw/benchmark/bench_main.h"
#include "modules/steeluk/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    return codefw_bench::RunOnOneToEightThreads(argc, argv, &steeluk_bench::MakeMember, steeluk_bench::kPointAtEnd);
}
