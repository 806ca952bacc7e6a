#include "common/codefw/benchmark/bench_member.h"

#include <stdexcept>

#include "host/memberrun/deflection_limits.h"
#include "host/testing/bench/host_pattern_point.h"

namespace codefw_bench {

BenchMember::BenchMember(const codecheck_bench::ComBenchHost& host, std::initializer_list<std::string_view> mayBeEmpty)
    : model_(host.Model()), language_(host.Language())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    objects_ = host::CreateMemberHostObjects(model_);
    code_ = host.CreateCode();
    check_ = codecheck::BindMember(*code_.Get(), *model_, objects_);
    templates_.push_back(codecheck::LoadCalculationReport(*check_.calc.Get(), Binding(), host.Directory()));
    codecheck::ExpectValues(templates_.front(), mayBeEmpty);
}

std::unique_ptr<BenchMember> BenchMember::Make(const codecheck_bench::ComBenchHost& host,
                                               std::initializer_list<std::string_view> mayBeEmpty)
{
    return std::make_unique<BenchMember>(host, mayBeEmpty);
}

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

void BenchMember::SwitchOffDeflectionChecks()
{
    IQDsnMembDef* definition = check_.definition.Get();
    codecheck::SwitchOffDeflectionChecks(definition, codecheck::SwitchedOnDeflectionChecks(definition));
}

}  // namespace codefw_bench
