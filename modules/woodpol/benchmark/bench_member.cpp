#include "modules/woodpol/benchmark/bench_member.h"

#include "modules/woodeu/benchmark/timber_bench_member.h"
#include "modules/woodpol/woodpol_classes.h"

namespace woodpol_bench {
namespace {

template <class Member>
void RunMemberPoints(benchmark::State& state, codecheck_bench::MakeMember<Member> make)
{
    codecheck_bench::RunPoints(state, make);
}

}  // namespace

std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host({"woodpol.dll", woodpol::CLSID_NormCode, WOODPOL_BENCH_MEMBER});
    // No value keys are asked of the report: its fields are still to come.
    return codefw_bench::BenchMember::Make(host, {});
}

int RunBesideWoodeu(int argc, char** argv, codecheck_bench::Threads threads)
{
    using woodeu_bench::TimberBenchMember;
    benchmark::internal::Benchmark* registered[] = {
        benchmark::RegisterBenchmark("BM_WoodpolPoints", &RunMemberPoints<codefw_bench::BenchMember>, &MakeMember),
        benchmark::RegisterBenchmark("BM_WoodeuPoints", &RunMemberPoints<TimberBenchMember>, &TimberBenchMember::Make),
        benchmark::RegisterBenchmark("ArithmeticControl", &bench_control::RunArithmetic),
    };
    if (threads == codecheck_bench::Threads::OneToEight)
        for (benchmark::internal::Benchmark* benchmark : registered) benchmark->ThreadRange(1, 8)->UseRealTime();
    return codecheck_bench::RunBenchmarks(argc, argv);
}

}  // namespace woodpol_bench
