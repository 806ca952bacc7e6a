#include "modules/woodeu/benchmark/timber_bench_member.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "host/codecheck/member_definition.h"
#include "host/codecheck/module_registration.h"
#include "host/codecheck/require.h"
#include "host/objects/call_log.h"
#include "host/objects/host_object.h"
#include "modules/woodeu/woodeu_classes.h"
#include "platform/com/cocreate.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_paths.h"

namespace woodeu_bench {
namespace {

using codecheck::Require;

constexpr LONG kLanguage = 1;
constexpr LONG kNotChecked = -2;
// Slot 21's four words: two group values of 0.0, the host's initial deflections of a member
// without a group.
constexpr LONG kNoGroupValue = 0;

// Once per process; the module stays loaded, as a host keeps its code modules.
void RegisterModule(const std::string& path)
{
    static bool registered = false;
    if (registered) return;
    codecheck::LoadAndRegisterModule(path);
    registered = true;
}

}  // namespace

TimberBenchMember::TimberBenchMember(std::shared_ptr<const host::MemberModel> model) : model_(std::move(model))
{
    host::CallLog::SetLoggingByDefault(false);
    Require(classes_.Status(), "registering the host's classes");
    if (!model_->loadCases) throw std::runtime_error("the member has no load cases for the deflection checks");
    objects_ = host::CreateMemberHostObjects(model_);
    platform::registry::SetFilePath(test_paths::BinDir() + "woodeu-benchmark-registry.txt");
    RegisterModule(test_paths::BinDir() + "woodeu.dll");
    CreateObjects();
    Bind();
}

void TimberBenchMember::CreateObjects()
{
    site_ = host::MakeHostObject<host::ClientSite>();
    site_->SetLanguage(kLanguage);
    site_->SetLanguageDirectory(test_paths::BinDir());
    units_ = host::MakeHostObject<host::UnitService>();
    Require(CoCreateInstance(woodeu::CLSID_Eu5Code, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code_.OutVoid()),
            "creating the code object");
    Require(code_->SetHost(site_.Get()), "handing the host client to the code object");
    Require(code_->CreateCodeService(service_.Out()), "creating the code service");
    definition_ = codecheck::CreateDefinition(service_.Get(), model_->definition);
    Require(service_->CreateMemberCalc(calc_.Out()), "creating the calculation object");
}

void TimberBenchMember::Bind()
{
    Require(calc_->SetDefinition(definition_.Get()), "binding the definition");
    Require(calc_->BindMember(objects_.member.Get()), "binding the member data");
    Require(calc_->BindSection(objects_.section.Get()), "binding the section");
    Require(calc_->BindForces(objects_.forces.Get()), "binding the forces");
    if (objects_.calcParams) Require(calc_->BindCalcParams(objects_.calcParams.Get()), "binding the parameters");
}

Failure TimberBenchMember::CheckPoint(std::size_t index, double& ratio)
{
    if (!objects_.forces->SelectPoint(index)) return "the host selecting the point";
    if (FAILED(calc_->SelectPoint(kNoGroupValue, kNoGroupValue, kNoGroupValue, kNoGroupValue)))
        return "selecting the point";
    LONG status = 0;
    if (FAILED(calc_->Calculate(&status))) return "calculating the point";
    if (status == kNotChecked) return "calculating the point (not checked)";
    LONG deflections = 0;
    if (FAILED(calc_->CheckSection(objects_.loadCases.Get(), &deflections))) return "checking the deflections";
    if (FAILED(calc_->GetRatio(&ratio))) return "reading the ratio";
    return nullptr;
}

Failure TimberBenchMember::MakeResults(platform::ComPtr<IQDsnMembRes>& results)
{
    if (FAILED(calc_->CreateResults(results.Out())) || !results) return "creating the results";
    const codecheck::ResultsBinding binding{kLanguage,        units_.Get(),           definition_.Get(),
                                            objects_.member.Get(), objects_.section.Get(), objects_.forces.Get()};
    return codecheck::PrepareResults(results.Get(), binding);
}

Failure TimberBenchMember::ReadFullResults(const codecheck::KeptReportFields& report, int& answered)
{
    platform::ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) return failed;
    return codecheck::ReadFullResults(results.Get(), report, answered);
}

std::string TimberBenchMember::ReportTemplatePath()
{
    platform::ComPtr<IQDsnMembRes> results;
    if (Failure failed = MakeResults(results)) throw std::runtime_error(failed);
    return test_paths::BinDir() + codecheck::ReportTemplateName(results.Get());
}

}  // namespace woodeu_bench
