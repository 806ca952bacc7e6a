#include "modules/steeljp/benchmark/bench_member.h"

#include <stdexcept>

#include "host/codecheck/member_definition.h"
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
      objects_(host::CreateMemberHostObjects(model_)), units_(host::MakeHostObject<host::UnitService>())
{
    Require(host.Code()->CreateCodeService(service_.Out()), "creating the code service");
    definition_ = codecheck::CreateDefinition(service_.Get(), model_->definition);
    Require(service_->CreateMemberCalc(calc_.Out()), "creating the calculation object");
    Require(calc_->SetDefinition(definition_.Get()), "binding the definition");
    Require(calc_->BindMember(objects_.member.Get()), "binding the member data");
    Require(calc_->BindSection(objects_.section.Get()), "binding the section");
    Require(calc_->BindForces(objects_.forces.Get()), "binding the forces");
    if (objects_.calcParams) Require(calc_->BindCalcParams(objects_.calcParams.Get()), "binding the parameters");
}

Failure BenchMember::CheckPoint(std::size_t index, double& ratio)
{
    if (!objects_.forces->SelectPoint(index)) return "the host selecting the point";
    LONG status = 0;
    if (FAILED(calc_->SelectPoint(static_cast<LONG>(index) + 1, static_cast<LONG>(PointCount()), 0, 0)))
        return "selecting the point";
    if (FAILED(calc_->Calculate(&status))) return "calculating the point";
    if (status == kNotCheckable) return "a point the module could not check";
    if (FAILED(calc_->GetRatio(&ratio))) return "reading the ratio";
    if (FAILED(calc_->UpdateMessages(kCollectMessages))) return "collecting the messages";
    return nullptr;
}

Failure BenchMember::PrepareResults(IQDsnMembRes* results)
{
    if (FAILED(results->SetLanguage(language_))) return "loading the language library";
    if (FAILED(results->SetUnitService(units_.Get()))) return "handing over the unit service";
    if (FAILED(results->InitUnits(kSiUnits))) return "setting the units";
    if (FAILED(results->SetDefinition(definition_.Get()))) return "handing over the definition";
    if (FAILED(results->BindMember(objects_.member.Get()))) return "binding the member data to the results";
    if (FAILED(results->BindSection(objects_.section.Get()))) return "binding the section to the results";
    if (FAILED(results->BindForces(objects_.forces.Get()))) return "binding the forces to the results";
    return nullptr;
}

Failure BenchMember::MakeResults(ComPtr<IQDsnMembRes>& results)
{
    if (FAILED(calc_->CreateResults(results.Out())) || !results) return "creating the results";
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
