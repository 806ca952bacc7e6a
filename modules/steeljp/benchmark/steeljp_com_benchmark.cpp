// A member check through the module's COM objects on one thread, as the host drives it, beside
// the arithmetic control: points per second in the host's pattern and full results per second
// of the point at the member's end, where every check runs. Runs the built module from the
// build's bin folder over the example member beam_column_h300.json.
#include "host/codecheck/bench/bench_runs.h"
#include "modules/steeljp/benchmark/bench_member.h"

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsInHostPattern", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<codefw_bench::BenchMember>(names, &steeljp_bench::MakeMember,
                                                                         steeljp_bench::kPointAtEnd,
                                                                         codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
