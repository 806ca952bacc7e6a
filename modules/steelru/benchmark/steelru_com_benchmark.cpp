// A steelru member check through the module's COM objects on one thread, as the host drives it,
// beside the arithmetic control: points per second in the host's pattern and full results per
// second of the point at the start. Runs the built module from the build's bin folder over the
// example member beam_column_h400.json.
#include <cstddef>
#include <memory>
#include <string>

#include "common/codefw/benchmark/bench_main.h"
#include "common/codefw/benchmark/bench_member.h"
#include "modules/steelru/steelru_classes.h"

namespace {

// The point whose full results the benchmarks read: the start, where the moments are largest.
constexpr std::size_t kPointAtStart = 0;

// The beam-column bent about both axes, where nearly every check runs.
std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host(
        {"steelru.dll", steelru::CLSID_NormCode, std::string(EXAMPLES_DIR) + "beam_column_h400.json"});
    // Every value key has its line, but the point at the start has no web panel check (no
    // critical stresses), a rolled I (no phi2), no eccentricity of formula 51 (no eta) and no
    // out-of-plane check with c.
    return codefw_bench::BenchMember::Make(host,
                                           {"Sigcr", "Taucr", "LatBuckFi2", "BuckNy", "BuckCy", "BuckNz", "BuckCz"});
}

}  // namespace

int main(int argc, char** argv)
{
    return codefw_bench::RunOnOneThread(argc, argv, &MakeMember, kPointAtStart);
}
