// woodfr's member calculation through its COM objects on one thread, as the host drives it, beside
// woodeu's member points and the arithmetic control in the same run: points per second in
// codecheck's pattern and full results per second of the torsion beam's point, whose shear with
// torsion and instantaneous deflection govern (woodeu's benchmark member over woodfr's module and
// code class). A failed call, a point that
// was not checked or a text that should have content and has none stops the benchmark with what
// failed, and the program exits with 1.
#include <memory>

#include "host/codecheck/bench/bench_runs.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"
#include "modules/woodfr/fr_classes.h"

namespace {

using woodeu_bench::TimberBenchMember;

constexpr std::size_t kTorsionPoint = 0;

const codecheck_bench::ComBenchHost& FrProcessHost()
{
    static const codecheck_bench::ComBenchHost host({"woodfr.dll", woodfr::CLSID_E5fCode, WOODFR_BENCH_MEMBER});
    return host;
}

std::unique_ptr<TimberBenchMember> MakeFrMember() { return std::make_unique<TimberBenchMember>(FrProcessHost()); }

}  // namespace

int main(int argc, char** argv)
{
    const codecheck_bench::MemberBenchNames names{"BM_Points", "BM_FullResults"};
    codecheck_bench::RegisterMemberBenchmarks<TimberBenchMember>(names, &MakeFrMember, kTorsionPoint,
                                                                 codecheck_bench::Threads::One);
    benchmark::RegisterBenchmark("BM_WoodeuPoints", [](benchmark::State& state) {
        codecheck_bench::RunPoints<TimberBenchMember>(state, &TimberBenchMember::Make);
    });
    return codecheck_bench::RunBenchmarks(argc, argv);
}
