// steelnl through its calculation object on one thread, as the host drives it, beside the
// arithmetic control. Whole-member checks per second: each a CalculMember over the member's four
// calculation points with classification, stability and cross-section checks. Full
// presentations per second: after one check, each a presentation made by CreateDetailedResults
// and read as codecheck --items --report reads it, its texts checked. A check that does not end
// in a verdict, a missing presentation, a failed read or a text that should have content and has
// none stops the benchmark with what failed, and the program exits with 1.
#include "host/testing/bench/bench_runs.h"
#include "modules/steelnl/benchmark/steelnl_bench_member.h"

int main(int argc, char** argv)
{
    using steelnl_bench::SteelnlBenchMember;
    const codecheck_bench::MemberBenchNames names{"BM_WholeMemberChecks", "BM_FullPresentations"};
    codecheck_bench::RegisterMemberBenchmarks<SteelnlBenchMember>(names, &SteelnlBenchMember::Make, 0,
                                                                  codecheck_bench::Threads::One);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
