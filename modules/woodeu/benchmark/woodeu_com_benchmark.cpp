// woodeu's member calculation through its COM objects on one thread, as the host drives it, beside
// the arithmetic control: points per second in codecheck's pattern (select, 21, 18, 19, 22, 23,
// 24, 26) and full results per second of the point at mid-span, where bending and the
// deflections govern (a results object made ready and asked for every result item, both grid
// tables, and every field of the report template and of the detailed report). A failed call, a
// point that was not checked or a text that should have content and has none stops the
// benchmark with what failed, and the program exits with 1.
#include "host/testing/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"

int main(int argc, char** argv)
{
    using woodeu_bench::TimberBenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_Points", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<TimberBenchMember>(names, &TimberBenchMember::Make,
                                                                 woodeu_bench::kPointAtMidSpan,
                                                                 codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
