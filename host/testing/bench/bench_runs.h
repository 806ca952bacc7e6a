// The timed loops every module's member benchmarks share, on one thread or many (each thread a
// member of its own), the arithmetic control they run beside, their registration, and a main
// that exits with 1 when a benchmark failed. A member type gives:
//   std::size_t PointCount() const;
//   const char* CheckPoint(std::size_t index, double& ratio);     // null, or what failed
//   const char* ReadFullResults(codecheck::TextTally& tally);     // of the point calculated last
#pragma once

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "host/memberrun/text_content.h"
#include "platform/testing/arithmetic_control.h"

namespace codecheck_bench {

// Makes a member for the calling thread; throws std::runtime_error naming what failed.
template <class Member>
using MakeMember = std::unique_ptr<Member> (*)();

template <class Member>
std::unique_ptr<Member> MemberOrSkip(benchmark::State& state, MakeMember<Member> make)
{
    try {
        return make();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// The member's points one after another; one item is one point.
template <class Member>
void RunPoints(benchmark::State& state, MakeMember<Member> make)
{
    const std::unique_ptr<Member> member = MemberOrSkip(state, make);
    if (!member) return;
    std::size_t point = 0;
    for (auto _ : state) {
        double ratio = 0.0;
        if (const char* failed = member->CheckPoint(point, ratio)) {
            state.SkipWithError((std::string(failed) + " at point " + std::to_string(point + 1)).c_str());
            break;
        }
        benchmark::DoNotOptimize(ratio);
        point = (point + 1) % member->PointCount();
    }
    state.SetItemsProcessed(state.iterations());
}

// Null when the tally is sound: some text had content and none that should have lacked it.
inline std::string TextFault(const codecheck::TextTally& tally)
{
    if (!tally.FirstMissing().empty()) return "a text without content: " + tally.FirstMissing();
    if (tally.WithContent() == 0) return "every text came back empty: no language library";
    return {};
}

// Full results of one point, calculated once before the loop; one item is one point's full
// results, and every read checks its texts.
template <class Member>
void RunFullResults(benchmark::State& state, MakeMember<Member> make, std::size_t point)
{
    const std::unique_ptr<Member> member = MemberOrSkip(state, make);
    if (!member) return;
    double ratio = 0.0;
    if (const char* failed = member->CheckPoint(point, ratio)) {
        state.SkipWithError(failed);
        return;
    }
    int texts = 0;
    for (auto _ : state) {
        codecheck::TextTally tally;
        if (const char* failed = member->ReadFullResults(tally)) {
            state.SkipWithError(failed);
            break;
        }
        if (const std::string fault = TextFault(tally); !fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        texts = tally.WithContent();
    }
    state.SetItemsProcessed(state.iterations());
    // Per results object, the same on every thread: averaged, not summed over the threads.
    state.counters["texts"] = benchmark::Counter(texts, benchmark::Counter::kAvgThreads);
}

// The names a module gives its two member benchmarks.
struct MemberBenchNames {
    const char* points;
    const char* fullResults;
};

enum class Threads { One, OneToEight };

// Runs the benchmarks on 1, 2, 4 and 8 threads with items per second of wall time over all
// threads. A host's process runs threads: one is started here, so that one thread pays what
// eight do for atomic reference counts and the allocator's locks, which a process that never
// started a thread skips.
inline void OnOneToEightThreads(std::span<benchmark::internal::Benchmark* const> registered)
{
    for (benchmark::internal::Benchmark* benchmark : registered) benchmark->ThreadRange(1, 8)->UseRealTime();
    std::thread([] {}).join();
}

// Registers the member's points, the full results of point and the arithmetic control; on 1, 2,
// 4 and 8 threads with items per second of wall time over all threads, so that the scaling
// reads directly against the control's.
template <class Member>
void RegisterMemberBenchmarks(const MemberBenchNames& names, MakeMember<Member> make, std::size_t point,
                              Threads threads)
{
    benchmark::internal::Benchmark* registered[] = {
        benchmark::RegisterBenchmark(names.points, [make](benchmark::State& state) { RunPoints(state, make); }),
        benchmark::RegisterBenchmark(names.fullResults,
                                     [make, point](benchmark::State& state) { RunFullResults(state, make, point); }),
        benchmark::RegisterBenchmark("ArithmeticControl", &bench_control::RunArithmetic),
    };
    if (threads == Threads::OneToEight) OnOneToEightThreads(registered);
}

// Shows the runs as the console does and remembers whether one failed.
class FailureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

// The benchmarks named on the command line; 1 when one failed, 2 for an unknown argument.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

}  // namespace codecheck_bench
