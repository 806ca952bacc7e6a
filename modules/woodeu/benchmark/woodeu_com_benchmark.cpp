// woodeu's member calculation through its COM objects on one thread, as the host drives it:
// points per second of select (slot 21), calculate (18), deflections over the member's load
// cases (22) and ratio (19). The member is the example glulam roof beam (five points, two load
// cases, two combinations) with its instantaneous deflection check about y at L/300 switched on.
// Full results per second: a results object created from the calculation of the point at mid-span,
// made ready and asked for every result item and every field of the module's report template.
// A failed call, or a point that was not checked, stops the benchmark with what failed, and the
// program exits with 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/objects/member_json.h"
#include "modules/woodeu/benchmark/timber_bench_member.h"
#include "platform/testing/test_paths.h"

namespace woodeu_bench {
namespace {

bool failed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    std::fprintf(stderr, "woodeu_com_benchmark: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
    failed = true;
}

std::shared_ptr<const host::MemberModel> BenchModel()
{
    auto model = std::make_shared<host::MemberModel>(host::LoadMemberFile(test_paths::FromBin(WOODEU_BENCH_MEMBER)));
    model->definition.parameters.emplace_back("DeflInstY", host::StreamValues{{1}, {300.0}});
    return model;
}

void BM_PointsSelectCalculateDeflectionsRatio(benchmark::State& state)
{
    std::unique_ptr<TimberBenchMember> member;
    try {
        member = std::make_unique<TimberBenchMember>(BenchModel());
    } catch (const std::exception& error) {
        Fail(state, error.what());
        return;
    }
    std::size_t point = 0;
    for (auto _ : state) {
        double ratio = 0.0;
        if (Failure failure = member->CheckPoint(point, ratio)) {
            Fail(state, std::string(failure) + " failed at point " + std::to_string(point + 1));
            break;
        }
        benchmark::DoNotOptimize(ratio);
        point = (point + 1) % member->PointCount();
    }
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PointsSelectCalculateDeflectionsRatio);

// Full results of the point at mid-span, where bending and the deflections govern: one item is
// one results object created from the calculation, made ready and asked for every result item
// and every field of the module's report template.
void BM_FullResults(benchmark::State& state)
{
    constexpr std::size_t kPointAtMidSpan = 2;
    std::unique_ptr<TimberBenchMember> member;
    codecheck::KeptReportFields report;
    double ratio = 0.0;
    try {
        member = std::make_unique<TimberBenchMember>(BenchModel());
        if (Failure failure = member->CheckPoint(kPointAtMidSpan, ratio)) throw std::runtime_error(failure);
        report = codecheck::LoadKeptReportFields(member->ReportTemplatePath());
    } catch (const std::exception& error) {
        Fail(state, error.what());
        return;
    }
    int answered = 0;
    for (auto _ : state) {
        answered = 0;
        if (Failure failure = member->ReadFullResults(report, answered)) {
            Fail(state, failure);
            break;
        }
        if (answered == 0) {
            Fail(state, "every text came back empty: no language library");
            break;
        }
    }
    state.counters["results_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["report_fields"] = static_cast<double>(report.size());
    state.counters["texts"] = answered;
}
BENCHMARK(BM_FullResults);

}  // namespace
}  // namespace woodeu_bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return woodeu_bench::failed ? 1 : 0;
}
