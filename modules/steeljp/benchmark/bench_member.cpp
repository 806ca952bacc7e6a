#include "modules/steeljp/benchmark/bench_member.h"

#include <stdexcept>

#include "host/codecheck/require.h"
#include "host/objects/host_object.h"

namespace steeljp_bench {
namespace {

using codecheck::Require;
using platform::ComPtr;

constexpr LONG kSiUnits = 1;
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

Failure BenchMember::PrepareResults(IQDsnMembRes* results)
{
    if (FAILED(results->SetLanguage(language_))) return "loading the language library";
    if (FAILED(results->SetUnitService(check_.units.Get()))) return "handing over the unit service";
    if (FAILED(results->InitUnits(kSiUnits))) return "setting the units";
    if (FAILED(results->SetDefinition(check_.definition.Get()))) return "handing over the definition";
    if (FAILED(results->BindMember(objects_.member.Get()))) return "binding the member data to the results";
    if (FAILED(results->BindSection(objects_.section.Get()))) return "binding the section to the results";
    if (FAILED(results->BindForces(objects_.forces.Get()))) return "binding the forces to the results";
    return nullptr;
}

Failure BenchMember::MakeResults(ComPtr<IQDsnMembRes>& results)
{
    if (FAILED(check_.calc->CreateResults(results.Out())) || !results) return "creating the results";
    return PrepareResults(results.Get());
}

Failure BenchMember::ReadFullResults(const ReportFields& report, int& answered)
{
    ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) return failed;
    platform::BStr templateName;
    if (FAILED(results->GetReportTemplate(templateName.Out()))) return "asking for the report template";
    if (Failure failed = AskItems(results.Get(), answered)) return failed;
    return AskReportFields(results.Get(), report, answered);
}

std::string BenchMember::ReportTemplatePath()
{
    ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) throw std::runtime_error(failed);
    platform::BStr name;
    Require(results->GetReportTemplate(name.Out()), "asking for the report template");
    return languageDirectory_ + name.ToUtf8();
}

}  // namespace steeljp_bench
