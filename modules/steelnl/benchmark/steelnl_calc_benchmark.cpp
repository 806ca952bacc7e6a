// steelnl through its calculation object on one thread, as the host drives it.
// Whole-member checks per second: each a CalculMember over the member's four calculation points
// (both ends, the calculation point, mid-span) with classification, stability and cross-section
// checks. Full presentations per second: after one calculation, each a presentation made by
// CreateDetailedResults and read as codecheck --items --report reads it (every line of its
// results table with whether it is shown, its type and five columns, its section-property and
// material lines, the host's results dialog filled by it, every field of steelnl.rtf). The
// member is an IPE 300 beam-column of S235, 6 m, 150 kN compression with a parabolic moment of
// 45 kN·m at mid-span: flexural buckling with bending, lateral-torsional buckling and the point
// checks all run. A check that does not end in a verdict, a missing presentation or a failed
// read stops the benchmark with what failed, and the program exits with 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "host/codecheck/fwc_results_dialog.h"
#include "host/codecheck/presentation_reading.h"
#include "hostapi/fwc/results_presentation.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/tests/member_records.h"
#include "platform/testing/test_paths.h"

namespace {

bool failed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    std::fprintf(stderr, "steelnl_calc_benchmark: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
    failed = true;
}

MemberRecords BeamColumn()
{
    MemberRecords r;
    MEMB_CodeCalcData& member = r.Definition.CodeCalc;
    member.LengthY = member.LengthZ = member.ReferenceLength = 6.0;
    member.AxialForceY = member.AxialForceZ = 150.0;
    EFF_EffData& f = r.Param.Forces;
    f.PointFx = 150.0;
    f.PointMy = 45.0;
    f.MySpan = 45.0;
    f.MyQuarter1 = f.MyQuarter3 = 33.75;
    return r;
}

void BM_WholeMemberChecks(benchmark::State& state)
{
    MemberRecords records = BeamColumn();
    NEN_Calc calc;
    records.HandTo(calc);
    for (auto _ : state) {
        const SHORT status = calc.CalculMember();
        if (status != NEN_Calc::kPasses && status != NEN_Calc::kFails) {
            Fail(state, "CalculMember answered " + std::to_string(status));
            break;
        }
        benchmark::DoNotOptimize(calc.MaxPointRatio());
    }
    state.counters["members_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeMemberChecks);

// One presentation read whole; what failed, or empty.
std::string ReadFullPresentation(NEN_Calc& calc, codecheck::FwcResultsDialog& dialog,
                                 const codecheck::ReportTemplate& report)
{
    const std::unique_ptr<CALC_ResultsPresentationInterface> presentation(calc.CreateDetailedResults());
    if (!presentation) return "CreateDetailedResults made no presentation";
    codecheck::PointResult point;
    codecheck::ReadPresentationItems(*presentation, dialog, point);
    point.report = codecheck::ReadPresentationReport(*presentation, report);
    if (point.dialog.empty()) return "the results dialog gave no control";
    if (point.report.size() != report.fields.size()) return "a report field was not answered";
    benchmark::DoNotOptimize(point);
    return std::string();
}

void BM_FullPresentations(benchmark::State& state)
{
    try {
        MemberRecords records = BeamColumn();
        NEN_Calc calc;
        records.HandTo(calc);
        if (const SHORT status = calc.CalculMember(); status != NEN_Calc::kPasses && status != NEN_Calc::kFails) {
            Fail(state, "CalculMember answered " + std::to_string(status));
            return;
        }
        codecheck::FwcResultsDialog dialog(test_paths::BinDir());
        const codecheck::ReportTemplate report = codecheck::LoadReportTemplate(test_paths::BinDir() + "steelnl.rtf");
        for (auto _ : state) {
            if (const std::string why = ReadFullPresentation(calc, dialog, report); !why.empty()) {
                Fail(state, why);
                break;
            }
        }
    } catch (const std::exception& error) {
        Fail(state, error.what());
    }
    state.counters["presentations_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullPresentations);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
