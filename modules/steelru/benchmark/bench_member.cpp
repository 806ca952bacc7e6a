#include "modules/steelru/benchmark/bench_member.h"

#include <stdexcept>
#include <string>

#include "host/codecheck/bench/host_pattern_point.h"
#include "modules/steelru/steelru_classes.h"

namespace steelru_bench {
namespace {

// The simply supported floor beam: shear at the ends, bending at mid-span.
const codecheck_bench::ComBenchHost& ProcessHost()
{
    static const codecheck_bench::ComBenchHost host(
        {"steelru.dll", steelru::CLSID_NormCode, std::string(EXAMPLES_DIR) + "simple_beam_i296.json"});
    return host;
}

}  // namespace

BenchMember::BenchMember(const codecheck_bench::ComBenchHost& host) : model_(host.Model())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    objects_ = host::CreateMemberHostObjects(model_);
    code_ = host.CreateCode();
    check_ = steeljp_threads::BindMember(*code_.Get(), *model_, objects_);
}

std::unique_ptr<BenchMember> BenchMember::Make() { return std::make_unique<BenchMember>(ProcessHost()); }

Failure BenchMember::CheckPoint(std::size_t index, double& ratio)
{
    return codecheck_bench::CheckPointInHostPattern(objects_, *check_.calc.Get(), index, PointCount(), ratio);
}

}  // namespace steelru_bench
