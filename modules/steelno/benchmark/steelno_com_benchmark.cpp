// A steelno member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern and full results per
// second of the point at the start. Runs the built module from the build's bin folder over the
// member beam_column_heb200.json beside this file.
#include "host/codecheck/bench/bench_runs.h"
#include "modules/steelno/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    using steelno_bench::BenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_PointsInHostPattern", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<BenchMember>(names, &BenchMember::Make, steelno_bench::kPointAtStart,
                                                           codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
