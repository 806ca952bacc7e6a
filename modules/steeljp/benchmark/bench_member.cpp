#include "modules/steeljp/benchmark/bench_member.h"

#include <stdexcept>

#include "host/codecheck/bench/host_pattern_point.h"
#include "modules/steeljp/steeljp_classes.h"

namespace steeljp_bench {
namespace {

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
    return codecheck_bench::CheckPointInHostPattern(objects_, *check_.calc.Get(), index, PointCount(), ratio);
}

Failure BenchMember::ReadFullResults(codecheck::TextTally& tally)
{
    return codecheck::ReadCalculationResults(*check_.calc.Get(), Binding(), templates_, tally);
}

}  // namespace steeljp_bench
