// A steelru member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern and full results per
// second of the point at the start. Runs the built module from the build's bin folder over the
// example member beam_column_h400.json.
#include "host/codecheck/bench/bench_runs.h"
#include "modules/steelru/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    using steelru_bench::BenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_PointsInHostPattern", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<BenchMember>(names, &BenchMember::Make, steelru_bench::kPointAtStart,
                                                           codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
