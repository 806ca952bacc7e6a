#include "modules/steeljp/benchmark/bench_member.h"

#include <stdexcept>

#include "modules/steeljp/steeljp_classes.h"

namespace steeljp_bench {
namespace {

constexpr LONG kCollectMessages = 1;
constexpr LONG kNotCheckable = -2;

const codecheck_bench::ComBenchHost& ProcessHost()
{
    static const codecheck_bench::ComBenchHost host(
        {"steeljp.dll", steeljp::CLSID_NormCode, std::string(EXAMPLES_DIR) + "beam_column_h300.json"});
    return host;
}

}  // namespace

BenchMember::BenchMember(const codecheck_bench::ComBenchHost& host)
    : model_(host.Model()), language_(host.Language())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    objects_ = host::CreateMemberHostObjects(model_);
    code_ = host.CreateCode();
    check_ = steeljp_threads::BindMember(*code_.Get(), *model_, objects_);
    templates_.push_back(codecheck::LoadCalculationReport(*check_.calc.Get(), Binding(), host.Directory()));
    // Every value key the module handles has its line, but the point at the end has no Mz and
    // no Qy, and its items leave out the stresses and allowable stresses it does not need (f,by
    // stands in the lateral-buckling group).
    codecheck::ExpectValues(templates_.front(),
                                {"MomMz", "ForQy", "cSigbz", "tSigbz", "Tauy", "ftc", "fby", "fbz"});
}

std::unique_ptr<BenchMember> BenchMember::Make() { return std::make_unique<BenchMember>(ProcessHost()); }

codecheck::ResultsBinding BenchMember::Binding() const
{
    return {language_,          check_.units.Get(),     check_.definition.Get(),
            objects_.member.Get(), objects_.section.Get(), objects_.forces.Get()};
}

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

Failure BenchMember::ReadFullResults(codecheck::TextTally& tally)
{
    return codecheck::ReadCalculationResults(*check_.calc.Get(), Binding(), templates_, tally);
}

}  // namespace steeljp_bench
