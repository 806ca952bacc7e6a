#include "host/codecheck/drive/com_check_driver.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecheck/drive/adjoin_tools.h"
#include "host/codecheck/drive/detailed_checks_run.h"
#include "host/codemodules/require.h"
#include "host/memberrun/code_readings.h"
#include "host/memberrun/com_member.h"
#include "host/memberrun/deflection_calls.h"
#include "host/memberrun/deflection_limits.h"
#include "host/memberrun/member_definition.h"
#include "hostapi/iqdsn_memb_res.h"

namespace codecheck {
namespace {

using platform::ComPtr;

// Load cases that a code takes no deflections of change nothing: said on stderr.
void WarnOfUnreadCases(std::string_view codeName, const CheckOptions& options)
{
    SayWarning(options, "loadCases: " + std::string(codeName) + " checks no deflections over load cases, and they "
                                                                 "change nothing");
}

// Whether the file asks for a check itself: by a limit of definition.deflectionLimits, or by the
// key that switches on one of the module's own; otherwise its member type switched it on.
bool FileAsks(const host::MemberModel& model, const DeflectionReading& reading, std::string_view check)
{
    const std::optional<host::DeflectionLimitValues>& limits = model.definition.deflectionLimits;
    if (limits && LimitSwitchesOn(*limits, check)) return true;
    for (const OwnCheckKey& own : reading.ownCheckKeys) {
        if (own.check != check) continue;
        for (const host::DefinitionParameter& parameter : model.definition.parameters)
            if (parameter.key == own.key) return true;
    }
    return false;
}

// Deflection checks run over the member's load cases only. Without them, the checks the file asks
// for are not checkable (their names are returned); those its member type switches on are not
// run: switched off, so the module's results do not show them as asked, and said on stderr.
std::vector<std::string> ChecksWithoutCases(IQDsnMembDef* definition, const host::MemberModel& model,
                                            const DeflectionReading& reading, const CheckOptions& options)
{
    std::vector<std::string> asked;
    std::vector<std::string> unasked;
    for (const std::string& check : SwitchedOnDeflectionChecks(definition))
        (FileAsks(model, reading, check) ? asked : unasked).push_back(check);
    SwitchOffDeflectionChecks(definition, unasked);
    if (!unasked.empty()) {
        std::string names;
        for (const std::string& check : unasked) names += (names.empty() ? "" : ", ") + check;
        SayWarning(options, "loadCases: the file gives none, so the deflection checks its member type switches on (" +
                                names + ") are not run");
    }
    return asked;
}

// A code whose checks of a member file ask no deflections takes no limits for them, and values of
// a precamber the code computes itself are read by nothing.
void ExpectReadLimits(const host::MemberModel& model, const DeflectionReading* deflections, std::string_view codeName)
{
    const std::optional<host::DeflectionLimitValues>& limits = model.definition.deflectionLimits;
    if (!limits) return;
    if (!deflections)
        throw DefinitionError("definition.deflectionLimits: " + std::string(codeName) +
                              " checks no deflections from a member file; leave the field out");
    constexpr LONG kComputedPrecamber = 3;
    if (deflections->computesPrecamberOfModeThree && limits->precamberMode == kComputedPrecamber &&
        limits->precamberValues)
        throw DefinitionError("definition.deflectionLimits.precamber: " + std::string(codeName) +
                              " computes the precamber of mode 3 itself and reads no values for it; give them "
                              "with mode 2, or leave them out");
}

class Session {
public:
    Session(CodeLink& link, std::shared_ptr<const host::MemberModel> model, const CheckOptions& options)
        : member_(link, std::move(model), options), readings_(FindCodeReadings(link.Code().codeName)),
          deflections_(FindDeflectionReading(link.Code().codeName))
    {
        const host::MemberModel& file = *member_.Model();
        adjoin_ = OfferAdjoinTools(link.Site(), *member_.Objects().member.Get(), member_.Model());
        ImportToolItems(member_.Definition(), adjoin_, file);
        member_.Bind();
        // Once per member, before its points, as the host does.
        if (const HRESULT hr = member_.Calc()->ComputeAdjoiningBuckling(); FAILED(hr)) {
            const std::string why = AdjoinFailure(adjoin_, file);
            throw std::runtime_error("computing the buckling lengths from the adjoining members failed: " +
                                     (why.empty() ? HResultText(hr) : why + " (" + HResultText(hr) + ")"));
        }
        adjoiningFactors_ = AdjoiningFactors(member_.Calc(), member_.Definition());
        // The language is tried before anything is printed: a library that is missing leaves no
        // half printout.
        member_.ProbeLanguage();
        const std::optional<CaseSetObject> cases = CaseSetOf(member_);
        if (cases && !deflections_) WarnOfUnreadCases(link.Code().codeName, options);
        if (!cases && deflections_)
            askedWithoutCases_ = !ChecksWithoutCases(member_.Definition(), file, *deflections_, options).empty();
        if (deflections_) cases_ = cases;
        detailed_.Probe();
    }

    PointResult CheckPoint(std::size_t index)
    {
        PointResult point = member_.SelectPoint(index);
        IQDsnMembCalc* calc = member_.Calc();
        const LONG count = static_cast<LONG>(member_.Model()->points.size());
        Require(calc->SelectPoint(static_cast<LONG>(index) + 1, count, 0, 0), "selecting the point");
        Require(calc->Calculate(&point.status), "calculating the point");
        point.notGiven = member_.Objects().forces->NotGiven();
        Require(calc->GetRatio(&point.ratio), "reading the ratio");
        // Over the member's load-case set only: without one the host runs no deflection check.
        if (cases_) point.deflections = CheckDeflections(*calc, *cases_);
        if (askedWithoutCases_) {
            DeflectionChecks& checks = point.deflections.emplace();
            checks.state = DeflectionState::NotCheckable;
            checks.reason = "no load cases";
        }
        calc->UpdateMessages(1);
        ComPtr<IQDsnMembRes> results;
        Require(calc->CreateResults(results.Out()), "creating the results");
        member_.DescribeResults(results.Get(), point);
        if (cases_) DescribeDeflections(*results.Get(), true, point, deflections_->lines, deflections_->ratioLimit);
        if (adjoin_.data && readings_) point.bucklingY = BucklingLengthAboutY(results.Get(), *readings_);
        detailed_.Offer(point, results.Get());
        return point;
    }

    std::optional<DetailedChecksResult> Detailed() { return detailed_.Run(); }

    const ComMember& Member() const { return member_; }

    CheckedMember Checked() const
    {
        CheckedMember checked = member_.Checked();
        checked.adjoiningFactors = adjoiningFactors_;
        return checked;
    }

private:
    ComMember member_;
    const CodeReadings* readings_;
    const DeflectionReading* deflections_;
    std::optional<CaseSetObject> cases_;  // the member's, taken by a code whose checks search them
    bool askedWithoutCases_ = false;  // the file asks for deflection checks and gives no load cases
    AdjoinTools adjoin_;
    std::vector<AdjoiningFactor> adjoiningFactors_;
    DetailedChecksRun detailed_{member_};
};

}  // namespace

MemberSummary ComCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                                                      CheckListener& listener)
{
    ExpectReadLimits(*model, FindDeflectionReading(Link().Code().codeName), Link().Code().codeName);
    Session session(Link(), model, options);
    return ListenToPoints(
        listener, session.Checked(), model->points.size(),
        [&session](std::size_t index) { return session.CheckPoint(index); },
        [&session] { return session.Member().Messages(false); }, [&session] { return session.Detailed(); });
}

}  // namespace codecheck
