#include "host/memberrun/com_member.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "host/codemodules/require.h"
#include "host/memberrun/deflection_limits.h"
#include "host/memberrun/file_fields.h"
#include "host/memberrun/language_failure.h"
#include "host/memberrun/member_definition.h"
#include "host/memberrun/limit_slenderness.h"
#include "host/memberrun/results_reading.h"
#include "host/memberrun/slenderness_limit_check.h"
#include "host/objects/application_state.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"
#include "platform/dynlib/dynlib.h"

namespace codecheck {
namespace {

using platform::BStr;

constexpr LONG kSiUnits = 1;
constexpr LONG kNotCheckableStatus = -2;
constexpr LONG kLimitSlendernessStatus = -3;

}  // namespace

void SetResultsLanguage(IQDsnMembRes* results, const CheckOptions& options)
{
    if (const HRESULT hr = results->SetLanguage(options.language); FAILED(hr))
        throw std::runtime_error(
            LanguageFailure(options.language, hr, platform::LastLoadError(), options.languageDirectory));
}

ComMember::ComMember(CodeLink& link, std::shared_ptr<const host::MemberModel> model, const CheckOptions& options)
    : link_(link), model_(std::move(model)), options_(options), objects_(host::CreateMemberHostObjects(model_))
{
    // The member's own application, whose force calculator knows this member alone: the
    // calculation reaches it through the member's data, never another check's through the class.
    auto application = std::make_shared<host::ApplicationState>();
    application->AddMember(model_);
    objects_.member->SetApplication(std::move(application));
    Require(link_.Client()->CreateCodeService(service_.Out()), "creating the code service");
    definition_ = CreateDefinition(service_.Get(), model_->definition);
    Require(service_->CreateMemberCalc(calc_.Out()), "creating the calculation object");
    WarnOfUnusedKeys();
}

// A key of another module that this one takes and ignores, said on stderr with the keys it uses;
// a case limit slenderness the code does not read, with where it takes its limits from.
void ComMember::WarnOfUnusedKeys() const
{
    if (!options_.err && !options_.warnings) return;
    const std::vector<std::string> keys = EffectiveKeys(definition_.Get(), link_.Code().codeName);
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
    for (const std::string& key : UnusedKeys(model_->definition, keys))
        SayWarning(options_, "definition.parameters." + key + ": " + link_.Code().codeName +
                                 " does not use this key, and it changes nothing (its keys: " + list + ")");
    if (std::optional<std::string> limit = UnreadCaseLimitWarning(link_.Code().codeName, *model_))
        SayWarning(options_, *limit);
}

void ComMember::Bind()
{
    Require(calc_->SetDefinition(definition_.Get()), "binding the definition");
    calc_->BindMember(objects_.member.Get());
    calc_->BindSection(objects_.section.Get());
    calc_->BindForces(objects_.forces.Get());
    if (objects_.calcParams) calc_->BindCalcParams(objects_.calcParams.Get());
}

PointResult ComMember::SelectPoint(std::size_t index)
{
    PointResult point;
    point.index = index;
    point.position = host::PlaceOfPoint(*model_, index);
    point.forces = model_->points[index].forces;
    objects_.forces->SelectPoint(index);
    return point;
}

void ComMember::ProbeLanguage()
{
    platform::ComPtr<IQDsnMembRes> probe;
    if (SUCCEEDED(calc_->CreateResults(probe.Out()))) SetResultsLanguage(probe.Get(), options_);
}

// Everything a results object needs before it is asked for texts.
void ComMember::PrepareResults(IQDsnMembRes* results)
{
    SetResultsLanguage(results, options_);
    results->SetUnitService(link_.Units());
    results->InitUnits(kSiUnits);
    Require(results->SetDefinition(definition_.Get()), "handing the definition to the results");
    results->BindMember(objects_.member.Get());
    results->BindSection(objects_.section.Get());
    results->BindForces(objects_.forces.Get());
}

void ComMember::DescribeResults(IQDsnMembRes* results, PointResult& point)
{
    PrepareResults(results);
    point.lines = ReadVerificationLines(results);
    if (point.status == kNotCheckableStatus)
        point.fromFile = FileFieldsOfReasons(*model_, link_.Code().codeName, point.lines);
    point.governingCheck = GoverningLine(point.lines, point.ratio);
    if (point.status == kLimitSlendernessStatus) NameTheLimit(results, point);
    if (options_.items) point.items = ReadItems(results);
    if (options_.report) {
        BStr name;
        Require(results->GetReportTemplate(name.Out()), "asking for the report template");
        point.report = ReadReport(results, reports_.Read(options_.languageDirectory + name.ToUtf8()));
    }
}

// A point failed by its limit slenderness is named by the limit, and by its check of the ratio
// only where that fails too.
void ComMember::NameTheLimit(IQDsnMembRes* results, PointResult& point) const
{
    const SlendernessItems* items = FindSlendernessItems(CodeName());
    const std::vector<AxisSlendernessShown> axes = items ? ReadAxisSlenderness(results, *items)
                                                         : std::vector<AxisSlendernessShown>{};
    const std::optional<LocalStabilityShown> local =
        items ? ReadLocalStability(results, items->localStability) : std::nullopt;
    const LimitFailure failure = NameLimitFailure(axes, LimitSlendernessValue(CodeName(), *model_), local);
    point.statusWord = failure.word;
    point.governingCheck =
        LimitGoverningCheck(failure.check, point.governingCheck, GoverningLineFails(point.lines, point.ratio));
}

std::vector<CheckMessage> ComMember::Messages(bool withKinds) const
{
    LONG count = 0;
    calc_->GetMessageCount(&count);
    std::vector<CheckMessage> messages;
    for (LONG i = 1; i <= count; ++i) {
        BStr text;
        if (FAILED(calc_->GetMessageText(i, options_.language, text.Out()))) continue;
        CheckMessage message{text.ToUtf8(), 0};
        if (withKinds && FAILED(calc_->GetMessageKind(i, &message.kind))) message.kind = 0;
        messages.push_back(std::move(message));
    }
    return messages;
}

CheckedMember ComMember::Checked() const
{
    CheckedMember member{link_.Code().codeName, model_->definition.name, model_->definition.memberLength};
    member.parameters =
        ParameterValuesText(definition_.Get(), EffectiveKeys(definition_.Get(), link_.Code().codeName),
                            model_->definition, link_.Code().codeName);
    if (model_->definition.deflectionLimits)
        member.deflectionLimits = DeflectionLimitsText(definition_.Get(), *model_->definition.deflectionLimits);
    member.limitSlenderness = LimitSlendernessText(link_.Code().codeName, *model_);
    return member;
}

}  // namespace codecheck
