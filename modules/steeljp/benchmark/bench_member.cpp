#include "modules/steeljp/benchmark/bench_member.h"

#include <stdexcept>

#include "host/codecheck/require.h"
#include "host/objects/host_object.h"

namespace steeljp_bench {
namespace {

using codecheck::Require;
using platform::ComPtr;

constexpr LONG kCollectMessages = 1;
constexpr LONG kNotCheckable = -2;

}  // namespace

BenchMember::BenchMember(const BenchHost& host)
    : model_(host.Model()), language_(host.Language()), languageDirectory_(host.LanguageDirectory()),
      objects_(host::CreateMemberHostObjects(model_)), check_(steeljp_threads::BindMember(*host.Code(), *model_, objects_))
{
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

Failure BenchMember::MakeResults(ComPtr<IQDsnMembRes>& results)
{
    if (FAILED(check_.calc->CreateResults(results.Out())) || !results) return "creating the results";
    const codecheck::ResultsBinding binding{language_,          check_.units.Get(),     check_.definition.Get(),
                                            objects_.member.Get(), objects_.section.Get(), objects_.forces.Get()};
    return codecheck::PrepareResults(results.Get(), binding);
}

Failure BenchMember::ReadFullResults(const codecheck::KeptReportFields& report, codecheck::TextTally& tally)
{
    ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) return failed;
    return codecheck::ReadFullResults(results.Get(), report, tally);
}

std::string BenchMember::ReportTemplatePath()
{
    ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) throw std::runtime_error(failed);
    return languageDirectory_ + codecheck::ReportTemplateName(results.Get());
}

}  // namespace steeljp_bench
