#include "modules/steeljp/benchmark/bench_runs.h"

#include <exception>
#include <memory>
#include <string>

#include "modules/steeljp/benchmark/bench_host.h"
#include "modules/steeljp/benchmark/bench_member.h"

namespace steeljp_bench {
namespace {

constexpr std::size_t kPointAtEnd = 2;

// Null (and the benchmark skipped) when the host or the member could not be set up.
std::unique_ptr<BenchMember> MemberOrSkip(benchmark::State& state)
{
    const BenchHost& host = BenchHost::Get();
    if (!host.Error().empty()) {
        state.SkipWithError(host.Error().c_str());
        return nullptr;
    }
    try {
        return std::make_unique<BenchMember>(host);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

// The template's fields; empty (and the benchmark skipped) when they cannot be had. The point
// at the end has no Mz and no Qy, and its items leave out the stresses and allowable stresses
// it does not need (f,by stands in the lateral-buckling group): those lines are empty there.
codecheck::KeptReportFields ReportOrSkip(benchmark::State& state, BenchMember& member)
{
    try {
        codecheck::KeptReportFields fields = codecheck::LoadKeptReportFields(member.ReportTemplatePath());
        codecheck::AllowEmptyValues(fields, {"MomMz", "ForQy", "cSigbz", "tSigbz", "Tauy", "ftc", "fby", "fbz"});
        return fields;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return {};
    }
}

}  // namespace

void RunPoints(benchmark::State& state)
{
    std::unique_ptr<BenchMember> member = MemberOrSkip(state);
    if (!member) return;
    std::size_t point = 0;
    for (auto _ : state) {
        double ratio = 0.0;
        if (Failure failed = member->CheckPoint(point, ratio)) {
            state.SkipWithError(failed);
            break;
        }
        benchmark::DoNotOptimize(ratio);
        point = (point + 1) % member->PointCount();
    }
    state.SetItemsProcessed(state.iterations());
}

void RunFullResults(benchmark::State& state)
{
    std::unique_ptr<BenchMember> member = MemberOrSkip(state);
    if (!member) return;
    double ratio = 0.0;
    if (Failure failed = member->CheckPoint(kPointAtEnd, ratio)) {
        state.SkipWithError(failed);
        return;
    }
    const codecheck::KeptReportFields report = ReportOrSkip(state, *member);
    if (report.empty()) return;
    codecheck::TextTally tally;
    for (auto _ : state) {
        tally = {};
        if (Failure failed = member->ReadFullResults(report, tally)) {
            state.SkipWithError(failed);
            break;
        }
        if (tally.faulty > 0) {
            const std::string what = "a text without content: " + tally.firstFaulty;
            state.SkipWithError(what.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // Per results object, the same on every thread: averaged, not summed over the threads.
    const double fields = static_cast<double>(report.size());
    state.counters["report_fields"] = benchmark::Counter(fields, benchmark::Counter::kAvgThreads);
    state.counters["texts"] = benchmark::Counter(tally.answered, benchmark::Counter::kAvgThreads);
}

}  // namespace steeljp_bench
