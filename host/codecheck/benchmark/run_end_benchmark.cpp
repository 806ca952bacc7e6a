// What the reaper costs a run: `codecheck check` of one member (woodpol's 38 x 63 mm stud) per run,
// each run a child process printing to nowhere, by codecheck and by codecheck_unreaped, the same
// run without the reaper. Each run's wall time from its start to its end as its caller waits for
// it, and the CPU time of its whole tree; BM_ReaperOverUnreaped runs the two in pairs, one right
// after the other (in turn first), and gives the median of the pairs' ratios, which a load that
// changes from minute to minute moves little. Beside them, what the kernel takes to start a
// process and reap it, one that copies this process's address space (a fork) and one that shares
// it (clone with CLONE_VM, as codecheck starts its run), and the arithmetic control. A run that
// does not end with exit code 0 fails the benchmark, and so does a printout that does not say the
// member passed.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/testing/bench/bench_runs.h"
#include "host/testing/long_member_run.h"
#include "platform/testing/arithmetic_control.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

const char* const kPrograms[] = {"codecheck_unreaped", "codecheck"};

// A registry with woodpol registered, in a folder of the process.
class OneMemberRuns {
public:
    static OneMemberRuns& Get()
    {
        static OneMemberRuns runs;
        return runs;
    }

    const std::string& Error() const { return error_; }

    codecheck_test::ChildRun Run(const std::string& program, const std::vector<std::string>& args) const
    {
        std::vector<std::string> line = {test_paths::BinDir() + program, "--registry",
                                         (dir_ / "registry.txt").string()};
        line.insert(line.end(), args.begin(), args.end());
        return codecheck_test::RunChild(line, {}, dir_ / "errors.txt");
    }

    // One member checked by program: its wall time in seconds, its tree's CPU time in run; a
    // negative time where it did not pass.
    double Check(const std::string& program, codecheck_test::ChildRun& run) const
    {
        const auto start = std::chrono::steady_clock::now();
        run = Run(program, {"check", member_});
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        return run.exitCode == 0 ? wall.count() : -1.0;
    }

private:
    OneMemberRuns()
        : dir_(fs::temp_directory_path() / ("run_end_benchmark_" + std::to_string(::getpid()))),
          member_(test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json")
    {
        fs::create_directories(dir_);
        if (Run("codecheck", {"register", test_paths::BinDir() + "woodpol.dll"}).exitCode != 0) {
            error_ = "registering woodpol.dll failed";
            return;
        }
        for (const char* program : kPrograms) {
            const fs::path printout = dir_ / "printout.txt";
            const std::string line = "'" + test_paths::BinDir() + program + "' --registry '" +
                                     (dir_ / "registry.txt").string() + "' check '" + member_ + "' >'" +
                                     printout.string() + "' 2>/dev/null";
            std::ifstream in((std::system(line.c_str()), printout));
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (!text.ends_with("verdict: passed\n")) error_ = std::string(program) + " printed: " + text;
        }
    }
    ~OneMemberRuns()
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    std::string member_;
    std::string error_;
};

// One member a run by codecheck (reaper: 1) or codecheck_unreaped (0): wall time per run, and the
// run's CPU time as cpu_ms.
void BM_OneMemberRun(benchmark::State& state)
{
    const OneMemberRuns& runs = OneMemberRuns::Get();
    if (!runs.Error().empty()) return state.SkipWithError(runs.Error().c_str());
    const std::string program = kPrograms[state.range(0)];
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        codecheck_test::ChildRun run;
        const double wall = runs.Check(program, run);
        if (wall < 0.0) return state.SkipWithError((program + " did not end with exit code 0").c_str());
        state.SetIterationTime(wall);
        cpuSeconds += run.cpuSeconds;
    }
    state.counters["cpu_ms"] = 1e3 * cpuSeconds / double(state.iterations());
}
BENCHMARK(BM_OneMemberRun)->ArgName("reaper")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// A run with the reaper and one without, one right after the other, the first in turn; the
// medians of the pairs' ratios of wall time (wall_ratio) and CPU time (cpu_ratio). Time per pair.
void BM_ReaperOverUnreaped(benchmark::State& state)
{
    const OneMemberRuns& runs = OneMemberRuns::Get();
    if (!runs.Error().empty()) return state.SkipWithError(runs.Error().c_str());
    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    for (auto _ : state) {
        const bool reapedFirst = wallRatios.size() % 2 == 1;
        double wall[2];
        codecheck_test::ChildRun run[2];
        for (int turn = 0; turn < 2; ++turn) {
            const int reaper = reapedFirst ? 1 - turn : turn;
            wall[reaper] = runs.Check(kPrograms[reaper], run[reaper]);
            if (wall[reaper] < 0.0) return state.SkipWithError("a run did not end with exit code 0");
        }
        state.SetIterationTime(wall[0] + wall[1]);
        wallRatios.push_back(wall[1] / wall[0]);
        if (run[0].cpuSeconds > 0.0) cpuRatios.push_back(run[1].cpuSeconds / run[0].cpuSeconds);
    }
    state.counters["wall_ratio"] = Median(wallRatios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
}
BENCHMARK(BM_ReaperOverUnreaped)->UseManualTime()->Unit(benchmark::kMillisecond);

int EndAtOnce(void*) { return 0; }

// A process started and reaped: a copy of this one (copied: 1), or one sharing its memory on a
// stack of its own (0); it ends at once.
void BM_KernelProcessStart(benchmark::State& state)
{
    const bool copied = state.range(0) == 1;
    alignas(16) static char stack[64 * 1024];
    for (auto _ : state) {
        const pid_t child = copied ? ::fork() : ::clone(EndAtOnce, stack + sizeof stack, CLONE_VM | SIGCHLD, nullptr);
        if (child == 0) ::_exit(0);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return state.SkipWithError("no process could be started and reaped");
    }
}
BENCHMARK(BM_KernelProcessStart)->ArgName("copied")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(bench_control::RunArithmetic)->Name("ArithmeticControl");

}  // namespace

int main(int argc, char** argv) { return codecheck_bench::RunBenchmarks(argc, argv); }
