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

template <class Member, std::size_t Point>
void RunMemberFullResults(benchmark::State& state, codecheck_bench::MakeMember<Member> make)
{
    codecheck_bench::RunFullResults(state, make, Point);
}

}  // namespace

std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host({"woodpol.dll", woodpol::CLSID_NormCode, WOODPOL_BENCH_MEMBER});
    // The column in compression at its governing point: no fire, no bending, no shear, no lateral
    // buckling, no tapered beam and no deflection check, whose lines are empty there. The member
    // file gives no load cases, so the displacements its member type switches on are switched off.
    std::unique_ptr<codefw_bench::BenchMember> member = codefw_bench::BenchMember::Make(
        host, {// the gap of two pieces and the fire design
               "SecMoisD", "Methode", "BurnSpeed", "ResistTime", "ProtSides", "MoisFull", "r", "dchar", "def", "b",
               "h", "perim", "S", "Iy", "Iz", "Wy", "Wz",
               // forces, stresses and coefficients of bending, shear and the tapered beam
               "ForMy", "ForMz", "ForQy", "ForQz", "StresSigFy", "StresBSigFy", "StresSigFz", "StresBSigFz",
               "StresTauY", "StresTauZ", "StresBTau", "StresSig_mod", "StresF_mad", "StresSig_mad", "StresF_mad2",
               "StresF_c90d", "StresF_t90d", "CoefKh", "CoefKls", "CoefKr",
               // lateral buckling, the shear and tapered-beam lines
               "LatBuckLd", "LatBuckSigcr", "LatBuckLambda", "LatBuckKinst", "VerifLine3", "VerifLine4",
               // the deflection checks, none switched on
               "DeflInstLineY", "DefInstYPass", "DeflInstYCaseNo", "DeflInstLineZ", "DefInstZPass",
               "DeflInstZCaseNo", "DeflLineY", "DefYPass", "DeflYCaseNo", "DeflLineZ", "DefZPass", "DeflZCaseNo",
               "DeflLineYZ", "DefYZPass", "DeflYZCaseNo", "DispLineX", "DispXPass", "DispXCaseNo", "DispLineY",
               "DispYPass", "DispYCaseNo"});
    member->SwitchOffDeflectionChecks();
    return member;
}

int RunBesideWoodeu(int argc, char** argv, codecheck_bench::Threads threads)
{
    using woodeu_bench::TimberBenchMember;
    benchmark::internal::Benchmark* registered[] = {
        benchmark::RegisterBenchmark("BM_WoodpolPoints", &RunMemberPoints<codefw_bench::BenchMember>, &MakeMember),
        benchmark::RegisterBenchmark("BM_WoodeuPoints", &RunMemberPoints<TimberBenchMember>, &TimberBenchMember::Make),
        benchmark::RegisterBenchmark("BM_FullResults", &RunMemberFullResults<codefw_bench::BenchMember, kPointGoverning>,
                                     &MakeMember),
        benchmark::RegisterBenchmark("BM_WoodeuFullResults",
                                     &RunMemberFullResults<TimberBenchMember, woodeu_bench::kPointAtMidSpan>,
                                     &TimberBenchMember::Make),
        benchmark::RegisterBenchmark("ArithmeticControl", &bench_control::RunArithmetic),
    };
    if (threads == codecheck_bench::Threads::OneToEight) codecheck_bench::OnOneToEightThreads(registered);
    return codecheck_bench::RunBenchmarks(argc, argv);
}

}  // namespace woodpol_bench
