// codecheck check on long generated members (beam_column_h300 with its points repeated along
// it), each run a child process printing to nowhere: the CPU time per point at 1,000 and 4,000
// points, which stays flat in a linear run, beside an arithmetic control of the same process.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/testing/long_member_run.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

// A registry file with steeljp registered, and the generated members, in a folder of the process.
class LongMembers {
public:
    static LongMembers& Get()
    {
        static LongMembers members;
        return members;
    }

    const std::string& Error() const { return error_; }

    // The member of count points, written at its first use.
    fs::path Member(int count) const
    {
        const fs::path file = dir_ / ("member_" + std::to_string(count) + ".json");
        if (!fs::exists(file))
            std::ofstream(file) << codecheck_test::LongMemberText(test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json",
                                                                  count);
        return file;
    }

    codecheck_test::ChildRun Codecheck(const std::string& command, const fs::path& operand) const
    {
        return codecheck_test::RunChild({test_paths::BinDir() + "codecheck", "--registry", (dir_ / "registry.txt").string(),
                                         command, operand.string()},
                                        {}, dir_ / "errors.txt");
    }

private:
    LongMembers() : dir_(fs::temp_directory_path() / ("steeljp_long_member_" + std::to_string(::getpid())))
    {
        fs::create_directories(dir_);
        if (Codecheck("register", test_paths::BinDir() + "steeljp.dll").exitCode != 0)
            error_ = "registering steeljp.dll failed";
    }
    ~LongMembers()
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    std::string error_;
};

void BM_CheckLongMember(benchmark::State& state)
{
    const LongMembers& members = LongMembers::Get();
    if (!members.Error().empty()) return state.SkipWithError(members.Error().c_str());
    const int count = static_cast<int>(state.range(0));
    const fs::path member = members.Member(count);
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        const codecheck_test::ChildRun run = members.Codecheck("check", member);
        if (run.exitCode != 0) return state.SkipWithError("codecheck check failed");
        state.SetIterationTime(run.cpuSeconds);
        cpuSeconds += run.cpuSeconds;
    }
    state.counters["us_per_point"] = 1e6 * cpuSeconds / (double(state.iterations()) * count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CheckLongMember)->Arg(1000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The machine's pace in the same run: a fixed chain of multiply-adds.
void BM_ArithmeticControl(benchmark::State& state)
{
    double x = 1.0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) x = x * 1.0000001 + 1e-9;
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ArithmeticControl);

}  // namespace
