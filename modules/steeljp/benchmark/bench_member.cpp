#include "modules/steeljp/benchmark/bench_member.h"

#include <string>

#include "common/codefw/benchmark/bench_member.h"
#include "modules/steeljp/steeljp_classes.h"

namespace steeljp_bench {

std::unique_ptr<codefw_bench::BenchMember> MakeMember()
{
    static const codecheck_bench::ComBenchHost host(
        {"steeljp.dll", steeljp::CLSID_NormCode, std::string(EXAMPLES_DIR) + "beam_column_h300.json"});
    // Every value key the module handles has its line, but the point at the end has no Mz and
    // no Qy, and its items leave out the stresses and allowable stresses it does not need (f,by
    // stands in the lateral-buckling group).
    return codefw_bench::BenchMember::Make(host, {"MomMz", "ForQy", "cSigbz", "tSigbz", "Tauy", "ftc", "fby", "fbz"});
}

}  // namespace steeljp_bench
