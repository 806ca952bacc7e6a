#include "host/codecheck/member_check.h"

#include <stdexcept>
#include <string>

#include "host/codecheck/adjoin_tools.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/number_text.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

using platform::BStr;
using platform::ComPtr;

constexpr int kVerificationLines = 6;
constexpr LONG kItemColumns = 5;
constexpr LONG kSiUnits = 1;

void Require(HRESULT hr, const std::string& what)
{
    if (FAILED(hr))
        throw std::runtime_error(what + " failed: " + platform::text::Format("0x%08X", static_cast<unsigned>(hr)));
}

ComPtr<IQDsnClient> CreateCodeObject(const InstalledCode& code)
{
    GUID clsid{};
    if (!platform::ParseGuid(code.guid, clsid))
        throw std::runtime_error("the entry of '" + code.codeName + "' names no class: '" + code.guid + "'");
    ComPtr<IQDsnClient> client;
    Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, client.OutVoid()),
            "creating the code object of '" + code.codeName + "'");
    return client;
}

// Whether the module lists key among the parameters it supports.
bool ListsParameter(IQDsnMembDef* definition, const std::string& key)
{
    auto names = host::CreateHostObject<host::DataStream>();
    if (FAILED(definition->GetParamNames(names.Get()))) return false;
    LONG count = 0;
    names->GetCount(STREAM_CHANNEL_STRINGS, &count);
    names->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        BStr name;
        if (FAILED(names->ReadString(name.Out()))) return false;
        if (name.ToUtf8() == key) return true;
    }
    return false;
}

// Why the module refused a parameter: a value outside the key's codes, or a number that is not
// whole (it travelled as a double only) for a key the module has, which then takes a long.
std::string RefusalReason(IQDsnMembDef* definition, const host::DefinitionParameter& parameter, HRESULT hr)
{
    if (hr == E_INVALIDARG) return ": outside the key's codes";
    if (hr == E_FAIL && !parameter.whole && ListsParameter(definition, parameter.key))
        return ": a whole number was expected";
    return platform::text::Format(" (0x%08X)", static_cast<unsigned>(hr));
}

// The value as the file writes it: 7 for a whole number, 7.0 for a number that is not one.
std::string ParameterText(const host::DefinitionParameter& parameter)
{
    if (parameter.whole) return std::to_string(*parameter.whole);
    std::string text = host::NumberText(parameter.value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// A whole number travels as a long and a double, any other number as a double only: the
// module reads what its key takes.
void PutParameter(IQDsnMembDef* definition, const host::DefinitionParameter& parameter)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    if (parameter.whole) stream->WriteLong(*parameter.whole);
    stream->WriteDouble(parameter.value);
    const HRESULT hr = definition->ParamByName(BStr(parameter.key).Get(), 1, stream.Get());
    if (SUCCEEDED(hr)) return;
    throw std::runtime_error("definition.parameters." + parameter.key + ": the module refused the value " +
                             ParameterText(parameter) + RefusalReason(definition, parameter, hr));
}

ComPtr<IQDsnMembDef> CreateDefinition(IQDsnCodeService* service, const host::DefinitionValues& values)
{
    ComPtr<IQDsnMembDef> definition;
    Require(service->CreateMemberDefinition(values.memberType, definition.Out()), "creating the member definition");
    Require(definition->PutName(BStr(values.name).Get()), "naming the member definition");
    Require(definition->PutMemberLength(values.memberLength), "setting the member length");
    Require(definition->PutLengthFactor(1, values.bucklingLengthY), "setting the buckling length about y");
    Require(definition->PutLengthFactor(2, values.bucklingLengthZ), "setting the buckling length about z");
    for (const host::DefinitionParameter& parameter : values.parameters) PutParameter(definition.Get(), parameter);
    return definition;
}

std::string ReportValue(IQDsnMembRes* results, const std::string& key, LONG& handled)
{
    BStr first, second;
    handled = 0;
    results->GetReportValue(BStr(key).Get(), first.Out(), second.Out(), &handled);
    return first.ToUtf8();
}

std::vector<std::string> VerificationLines(IQDsnMembRes* results)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= kVerificationLines; ++i) {
        LONG handled = 0;
        std::string line = ReportValue(results, "VerifLine" + std::to_string(i), handled);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ItemRow> Items(IQDsnMembRes* results)
{
    LONG count = 0;
    results->GetLineCount(&count);
    std::vector<ItemRow> rows;
    for (LONG item = 0; item <= count; ++item) {
        LONG present = 0;
        results->GetLinePresent(item, &present);
        if (!present && item != 0) continue;
        ItemRow row{item, 0, {}};
        results->GetLineGroup(item, &row.kind);
        for (LONG column = 1; column <= kItemColumns; ++column) {
            BStr text;
            results->GetLineText(item, column, text.Out());
            row.columns[column - 1] = text.ToUtf8();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

ReportAnswer AnswerField(IQDsnMembRes* results, const ReportField& field)
{
    ReportAnswer answer{field, 0, {}};
    const BStr key(field.key);
    LONG handled = 0;
    switch (field.kind) {
    case ReportFieldKind::Value: answer.text = ReportValue(results, field.key, answer.result); break;
    case ReportFieldKind::Text: {
        BStr text;
        results->GetReportText(key.Get(), text.Out(), &answer.result);
        answer.text = text.ToUtf8();
        break;
    }
    case ReportFieldKind::Condition: results->GetReportCondition(key.Get(), &answer.result, &handled); break;
    case ReportFieldKind::Table: results->GetReportCount(key.Get(), &answer.result, &handled); break;
    }
    return answer;
}

std::vector<ReportAnswer> Report(IQDsnMembRes* results, const std::string& templatePath)
{
    std::vector<ReportAnswer> answers;
    for (const ReportField& field : LoadReportTemplate(templatePath).fields)
        answers.push_back(AnswerField(results, field));
    return answers;
}

// Everything a results object needs before it is asked for texts.
void PrepareResults(IQDsnMembRes* results, IQDsnMembDef* definition, const host::MemberHostObjects& objects,
                    HostUnitService* units, const CheckOptions& options)
{
    Require(results->SetLanguage(options.language), "loading the module's language library");
    results->SetUnitService(units);
    results->InitUnits(kSiUnits);
    Require(results->SetDefinition(definition), "handing the definition to the results");
    results->BindMember(objects.member.Get());
    results->BindSection(objects.section.Get());
    results->BindForces(objects.forces.Get());
}

class Session {
public:
    Session(const InstalledCode& code, std::shared_ptr<const host::MemberModel> model, const CheckOptions& options)
        : model_(std::move(model)), options_(options), objects_(host::CreateMemberHostObjects(model_))
    {
        site_ = host::CreateHostObject<host::ClientSite>();
        units_ = host::CreateHostObject<host::UnitService>();
        if (!site_ || !units_) throw std::runtime_error("cannot create the host objects");
        site_->SetLanguage(options.language);
        site_->SetLanguageDirectory(options.languageDirectory);
        client_ = CreateCodeObject(code);
        Require(client_->SetHost(site_.Get()), "handing the host client to the code object");
        Require(client_->CreateCodeService(service_.Out()), "creating the code service");
        definition_ = CreateDefinition(service_.Get(), model_->definition);
        Require(service_->CreateMemberCalc(calc_.Out()), "creating the calculation object");
        adjoin_ = OfferAdjoinTools(*site_.Get(), model_);
        ImportToolItems(definition_.Get(), adjoin_, *model_);
        Bind();
        // Once per member, before its points, as the host does.
        Require(calc_->ComputeAdjoiningBuckling(), "computing the buckling lengths from the adjoining members");
    }

    PointResult CheckPoint(std::size_t index)
    {
        PointResult point;
        point.index = index;
        point.position = host::PlaceOfPoint(*model_, index);
        objects_.forces->SelectPoint(index);
        const LONG count = static_cast<LONG>(model_->points.size());
        Require(calc_->SelectPoint(static_cast<LONG>(index) + 1, count, 0, 0), "selecting the point");
        Require(calc_->Calculate(&point.status), "calculating the point");
        Require(calc_->GetRatio(&point.ratio), "reading the ratio");
        calc_->UpdateMessages(1);
        ComPtr<IQDsnMembRes> results;
        Require(calc_->CreateResults(results.Out()), "creating the results");
        Describe(results.Get(), point);
        return point;
    }

    std::vector<std::string> Messages()
    {
        LONG count = 0;
        calc_->GetMessageCount(&count);
        std::vector<std::string> messages;
        for (LONG i = 1; i <= count; ++i) {
            BStr text;
            if (SUCCEEDED(calc_->GetMessageText(i, options_.language, text.Out()))) messages.push_back(text.ToUtf8());
        }
        return messages;
    }

private:
    void Bind()
    {
        Require(calc_->SetDefinition(definition_.Get()), "binding the definition");
        calc_->BindMember(objects_.member.Get());
        calc_->BindSection(objects_.section.Get());
        calc_->BindForces(objects_.forces.Get());
        if (objects_.calcParams) calc_->BindCalcParams(objects_.calcParams.Get());
    }

    void Describe(IQDsnMembRes* results, PointResult& point)
    {
        PrepareResults(results, definition_.Get(), objects_, units_.Get(), options_);
        point.lines = VerificationLines(results);
        if (adjoin_.data) point.bucklingY = BucklingLengthAboutY(results);
        if (options_.items) point.items = Items(results);
        if (options_.report) {
            BStr name;
            Require(results->GetReportTemplate(name.Out()), "asking for the report template");
            point.report = Report(results, options_.languageDirectory + name.ToUtf8());
        }
    }

    std::shared_ptr<const host::MemberModel> model_;
    CheckOptions options_;
    host::MemberHostObjects objects_;
    ComPtr<host::ClientSite> site_;
    ComPtr<host::UnitService> units_;
    AdjoinTools adjoin_;
    ComPtr<IQDsnClient> client_;
    ComPtr<IQDsnCodeService> service_;
    ComPtr<IQDsnMembDef> definition_;
    ComPtr<IQDsnMembCalc> calc_;
};

}  // namespace

bool CheckRun::AllPassed() const
{
    for (const PointResult& point : points)
        if (point.status != 1) return false;
    return !points.empty();
}

CheckRun RunMemberCheck(const InstalledCode& code, std::shared_ptr<const host::MemberModel> model,
                        const CheckOptions& options)
{
    CheckRun run;
    run.code = code.codeName;
    run.definition = model->definition.name;
    Session session(code, model, options);
    for (std::size_t i = 0; i < model->points.size(); ++i) run.points.push_back(session.CheckPoint(i));
    run.messages = session.Messages();
    return run;
}

}  // namespace codecheck
