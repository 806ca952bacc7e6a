#include "modules/steelru/benchmark/bench_member.h"

#include <stdexcept>
#include <string>

#include "modules/steelru/steelru_classes.h"

namespace steelru_bench {
namespace {

constexpr LONG kCollectMessages = 1;
constexpr LONG kNotCheckable = -2;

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
    if (!objects_.forces->SelectPoint(index)) return "the host selecting the point";
    LONG status = 0;
    if (FAILED(check_.calc->SelectPoint(static_cast<LONG>(index) + 1, static_cast<LONG>(PointCount()), 0, 0)))
        return "selecting the point";
    if (FAILED(check_.calc->Calculate(&status))) return "calculating the point";
    if (status == kNotCheckable) return "a point the module could not check";
    if (FAILED(check_.calc->GetRatio(&ratio))) return "reading the ratio";
    if (FAILED(check_.calc->UpdateMessages(kCollectMessages))) return "collecting the messages";
    return nullptr;
}

}  // namespace steelru_bench
