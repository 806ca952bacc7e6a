/*
 * Sets up one member for the benchmarks and runs its checks through the calculation object.
 * Members made by Make share one host, while each has its own code object, data objects and
 * calculation. The report fields are loaded once at construction, so the measured readings reuse
 * them. CheckPoint must come before ReadFullResults, which reads the point calculated last.
 */
#include "modules/steelno/benchmark/bench_member.h"

#include <stdexcept>
#include <string>

#include "host/codecheck/bench/host_pattern_point.h"
#include "modules/steelno/steelno_classes.h"

namespace steelno_bench {
namespace {

// The beam-column bent about both axes with lateral buckling, where nearly every check runs.
const codecheck_bench::ComBenchHost& ProcessHost()
{
    // A local static is built once, on the first call, even when several threads arrive together.
    static const codecheck_bench::ComBenchHost host(
        {"steelno.dll", steelno::CLSID_NormCode, std::string(MEMBER_DIR) + "beam_column_heb200.json"});
    return host;
}

}  // namespace

BenchMember::BenchMember(const codecheck_bench::ComBenchHost& host) : model_(host.Model()), language_(host.Language())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    objects_ = host::CreateMemberHostObjects(model_);
    code_ = host.CreateCode();
    check_ = steeljp_threads::BindMember(*code_.Get(), *model_, objects_);
    // Binding() hands out pointers from check_ and objects_, so both must be filled before this
    // line.
    templates_.push_back(codecheck::LoadCalculationReport(*check_.calc.Get(), Binding(), host.Directory()));
    // At the point at the start every check runs, so every value key has its line.
    codecheck::ExpectValues(templates_.front(), {});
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

}  // namespace steelno_bench
