#include "host/codecheck/com_check_driver.h"

#include <stdexcept>
#include <string>

#include "host/codecheck/adjoin_tools.h"
#include "host/codecheck/code_object.h"
#include "host/codecheck/code_readings.h"
#include "host/codecheck/language_failure.h"
#include "host/codecheck/member_definition.h"
#include "host/codecheck/require.h"
#include "host/codecheck/results_reading.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/unit_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"

namespace codecheck {
namespace {

using platform::BStr;
using platform::ComPtr;

constexpr LONG kSiUnits = 1;

// Throws the language library's failure in words.
void SetLanguage(IQDsnMembRes* results, const CheckOptions& options)
{
    if (const HRESULT hr = results->SetLanguage(options.language); FAILED(hr))
        throw std::runtime_error(
            LanguageFailure(options.language, hr, platform::LastLoadError(), options.languageDirectory));
}

// Everything a results object needs before it is asked for texts.
void PrepareResults(IQDsnMembRes* results, IQDsnMembDef* definition, const host::MemberHostObjects& objects,
                    HostUnitService* units, const CheckOptions& options)
{
    SetLanguage(results, options);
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
        : model_(std::move(model)), options_(options), objects_(host::CreateMemberHostObjects(model_)),
          readings_(FindCodeReadings(code.codeName))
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
        if (const HRESULT hr = calc_->ComputeAdjoiningBuckling(); FAILED(hr)) {
            const std::string why = AdjoinFailure(adjoin_, *model_);
            throw std::runtime_error("computing the buckling lengths from the adjoining members failed: " +
                                     (why.empty() ? HResultText(hr) : why + " (" + HResultText(hr) + ")"));
        }
        // The language is tried before anything is printed: a library that is missing leaves no
        // half printout.
        ComPtr<IQDsnMembRes> probe;
        if (SUCCEEDED(calc_->CreateResults(probe.Out()))) SetLanguage(probe.Get(), options_);
    }

    PointResult CheckPoint(std::size_t index)
    {
        PointResult point;
        point.index = index;
        point.position = host::PlaceOfPoint(*model_, index);
        point.forces = model_->points[index].forces;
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
        point.lines = ReadVerificationLines(results);
        if (adjoin_.data && readings_) point.bucklingY = BucklingLengthAboutY(results, *readings_);
        if (options_.items) point.items = ReadItems(results);
        if (options_.report) {
            BStr name;
            Require(results->GetReportTemplate(name.Out()), "asking for the report template");
            point.report = ReadReport(results, reports_.Read(options_.languageDirectory + name.ToUtf8()));
        }
    }

    std::shared_ptr<const host::MemberModel> model_;
    CheckOptions options_;
    host::MemberHostObjects objects_;
    const CodeReadings* readings_;
    ComPtr<host::ClientSite> site_;
    ComPtr<host::UnitService> units_;
    AdjoinTools adjoin_;
    ReportTemplates reports_;
    ComPtr<IQDsnClient> client_;
    ComPtr<IQDsnCodeService> service_;
    ComPtr<IQDsnMembDef> definition_;
    ComPtr<IQDsnMembCalc> calc_;
};

}  // namespace

bool ComCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                           CheckListener& listener)
{
    Session session(code_, model, options);
    listener.Started({code_.codeName, model->definition.name, model->definition.memberLength});
    CheckVerdict verdict;
    for (std::size_t i = 0; i < model->points.size(); ++i) {
        const PointResult point = session.CheckPoint(i);
        verdict.Add(point.status);
        listener.PointChecked(point);
    }
    listener.Finished(session.Messages(), verdict.AllPassed());
    return verdict.AllPassed();
}

}  // namespace codecheck
