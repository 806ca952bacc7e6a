// woodfr's points (in codecheck's pattern) and full results of its torsion beam on 1, 2, 4 and 8
// threads, each thread with a member of its own, beside the arithmetic control on as many threads:
// items per second of wall time over all threads, so that the scaling reads directly against the
// machine's own.
#include <memory>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"
#include "modules/woodfr/fr_classes.h"

namespace {

using woodeu_bench::TimberBenchMember;

constexpr std::size_t kTorsionPoint = 0;

const codecheck_bench::ComBenchHost& FrThreadedHost()
{
    static const codecheck_bench::ComBenchHost host({"woodfr.dll", woodfr::CLSID_E5fCode, WOODFR_BENCH_MEMBER});
    return host;
}

std::unique_ptr<TimberBenchMember> MakeFrThreadMember()
{
    return std::make_unique<TimberBenchMember>(FrThreadedHost());
}

}  // namespace

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_PointsThreaded", "BM_FullResultsThreaded"};
    codecheck_bench::RegisterMemberBenchmarks<TimberBenchMember>(names, &MakeFrThreadMember, kTorsionPoint,
                                                                 codecheck_bench::Threads::OneToEight);
    return codecheck_bench::RunBenchmarks(argc, argv);
}
