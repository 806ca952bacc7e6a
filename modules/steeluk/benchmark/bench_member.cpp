#include "modules/steeluk/benchmark/bench_member.h"

#include <string>

#include "common/codefw/benchmark/bench_member.h"
#include "modules/steeluk/steeluk_classes.h"

namespace steeluk_bench {

std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host(
        {"steeluk.dll", steeluk::CLSID_NormCode, std::string(MEMBER_DIR) + "beam_column_ub457.json"});
    // The UB 457 is class 1: no note of a slender section.
    return codefw_bench::BenchMember::Make(host, {"Class4Warning"});
}

}  // namespace steeluk_bench
