#include "modules/woodeu/benchmark/timber_bench_member.h"

#include <exception>
#include <stdexcept>

#include "host/codemodules/require.h"
#include "host/memberrun/member_definition.h"
#include "host/memberrun/timber_point_calls.h"
#include "host/objects/host_object.h"
#include "modules/woodeu/woodeu_classes.h"

namespace woodeu_bench {
namespace {

using codecheck::Require;

constexpr LONG kNotChecked = -2;
// Slot 21's four words: two group values of 0.0, the host's initial deflections of a member
// without a group.
constexpr LONG kNoGroupValue = 0;

// The example glulam roof beam (five points, two load cases, two combinations) with its
// instantaneous deflection check about y at L/300 switched on.
void SwitchDeflectionsOn(host::MemberModel& model)
{
    model.definition.parameters.emplace_back("DeflInstY", host::StreamValues{{1}, {300.0}});
}

const codecheck_bench::ComBenchHost& ProcessHost()
{
    static const codecheck_bench::ComBenchHost host(
        {"woodeu.dll", woodeu::CLSID_Eu5Code, WOODEU_BENCH_MEMBER, &SwitchDeflectionsOn});
    return host;
}

}  // namespace

TimberBenchMember::TimberBenchMember(const codecheck_bench::ComBenchHost& host, const std::string& detailedReport)
    : model_(host.Model()), language_(host.Language())
{
    if (!host.Error().empty()) throw std::runtime_error(host.Error());
    if (!model_->loadCases) throw std::runtime_error("the member has no load cases for the deflection checks");
    objects_ = host::CreateMemberHostObjects(model_);
    units_ = host::MakeHostObject<host::UnitService>();
    code_ = host.CreateCode();
    Require(code_->CreateCodeService(service_.Out()), "creating the code service");
    definition_ = codecheck::CreateDefinition(service_.Get(), model_->definition);
    Require(service_->CreateMemberCalc(calc_.Out()), "creating the calculation object");
    Require(calc_->SetDefinition(definition_.Get()), "binding the definition");
    Require(calc_->BindMember(objects_.member.Get()), "binding the member data");
    Require(calc_->BindSection(objects_.section.Get()), "binding the section");
    Require(calc_->BindForces(objects_.forces.Get()), "binding the forces");
    if (objects_.calcParams) Require(calc_->BindCalcParams(objects_.calcParams.Get()), "binding the parameters");
    templates_.push_back(codecheck::LoadCalculationReport(*calc_.Get(), Binding(), host.Directory()));
    // The report of the detailed checks, which the results object answers beside its main template.
    templates_.push_back(codecheck::LoadKeptReportFields(host.Directory() + detailedReport));
}

std::unique_ptr<TimberBenchMember> TimberBenchMember::Make() { return std::make_unique<TimberBenchMember>(ProcessHost()); }

codecheck::ResultsBinding TimberBenchMember::Binding() const
{
    return {language_, units_.Get(), definition_.Get(), objects_.member.Get(), objects_.section.Get(),
            objects_.forces.Get()};
}

Failure TimberBenchMember::CheckPoint(std::size_t index, double& ratio)
{
    if (!objects_.forces->SelectPoint(index)) return "the host selecting the point";
    if (FAILED(calc_->SelectPoint(kNoGroupValue, kNoGroupValue, kNoGroupValue, kNoGroupValue)))
        return "selecting the point";
    const codecheck::CaseSetObject cases{static_cast<HostLoadCases*>(objects_.loadCases.Get()), model_->loadCases->id};
    codecheck::PointResult point;
    try {
        codecheck::RunTimberPointCalls(*calc_.Get(), &cases, point);
    } catch (const std::exception& error) {
        failure_ = error.what();
        return failure_.c_str();
    }
    if (point.status == kNotChecked) return "calculating the point (not checked)";
    ratio = point.ratio;
    return nullptr;
}

Failure TimberBenchMember::ReadFullResults(codecheck::TextTally& tally)
{
    return codecheck::ReadCalculationResults(*calc_.Get(), Binding(), templates_, tally);
}

}  // namespace woodeu_bench
