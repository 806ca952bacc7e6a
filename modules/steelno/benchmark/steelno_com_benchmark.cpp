// A steelno member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern and full results per
// second of the point at the start. Runs the built module from the build's bin folder over the
// member beam_column_heb200.json beside this file.
#include <cstddef>
#include <memory>
#include <string>

#include "common/codefw/benchmark/bench_main.h"
#include "common/codefw/benchmark/bench_member.h"
#include "modules/steelno/steelno_classes.h"

namespace {

// The point whose full results the benchmarks read: the start, where the moments are largest.
constexpr std::size_t kPointAtStart = 0;

// The beam-column bent about both axes with lateral buckling, where nearly every check runs.
std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host(
        {"steelno.dll", steelno::CLSID_NormCode, std::string(MEMBER_DIR) + "beam_column_heb200.json"});
    // At the point at the start every check runs, so every value key has its line.
    return codefw_bench::BenchMember::Make(host, {});
}

}  // namespace

int main(int argc, char** argv)
{
    return codefw_bench::RunOnOneThread(argc, argv, &MakeMember, kPointAtStart);
}
