#include "modules/steelru/benchmark/bench_member.h"

#include <stdexcept>
#include <string>

#include "host/codecheck/bench/host_pattern_point.h"
#include "modules/steelru/steelru_classes.h"

namespace steelru_bench {
namespace {

// The beam-column bent about both axes, where nearly every check runs.
const codecheck_bench::ComBenchHost& ProcessHost()
{
    static const codecheck_bench::ComBenchHost host(
        {"steelru.dll", steelru::CLSID_NormCode, std::string(EXAMPLES_DIR) + "beam_column_h400.json"});
    return host;
}

}  // namespace

BenchMember::BenchMember(const codecheck_bench::ComBenchHost& host) : model_(host.Model()), language_(host.Language())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    objects_ = host::CreateMemberHostObjects(model_);
    code_ = host.CreateCode();
    check_ = steeljp_threads::BindMember(*code_.Get(), *model_, objects_);
    templates_.push_back(codecheck::LoadCalculationReport(*check_.calc.Get(), Binding(), host.Directory()));
    // Every value key has its line, but the point at the start has no web panel check (no
    // critical stresses), a rolled I (no phi2), no eccentricity of formula 51 (no eta) and no
    // out-of-plane check with c.
    codecheck::ExpectValues(templates_.front(),
                            {"Sigcr", "Taucr", "LatBuckFi2", "BuckNy", "BuckCy", "BuckNz", "BuckCz"});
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

}  // namespace steelru_bench
