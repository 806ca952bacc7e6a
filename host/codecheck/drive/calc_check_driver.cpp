#include "host/codecheck/drive/calc_check_driver.h"

#include <optional>
#include <stdexcept>

#include "host/memberrun/code_readings.h"
#include "host/memberrun/fwc_results_dialog.h"
#include "host/memberrun/limit_slenderness.h"
#include "host/memberrun/presentation_reading.h"
#include "host/objects/calc_definition_text.h"
#include "host/objects/calc_member.h"
#include "host/objects/calc_records.h"
#include "hostapi/fwc/calc_interface.h"
#include "hostapi/fwc/dsn_texts.h"
#include "hostapi/fwc/results_presentation.h"
#include "hostapi/memb_definition.h"

namespace codecheck {
namespace {

using CodeCalcCreateFn = COCAL_CalcInterface* (*)();

// What CalculMember answers.
constexpr StatusWord kCalcStatusWords[] = {
    {1, "passed", Outcome::Passed},
    {0, "failed", Outcome::Failed},
    {-1, "slenderness limit reached", Outcome::Failed},
    {-2, "not checkable", Outcome::NotChecked},
    {-3, "section not checked", Outcome::NotChecked},
};

constexpr double kNewtonsPerKilonewton = 1000.0;
constexpr LONG kSlendernessLimitStatus = -1;

std::unique_ptr<COCAL_CalcInterface> CreateCalcObject(HMODULE module, const std::string& file)
{
    const auto create = platform::GetProc<CodeCalcCreateFn>(module, "CodeCalcCreateFun");
    if (!create) throw std::runtime_error(file + " exports no CodeCalcCreateFun");
    std::unique_ptr<COCAL_CalcInterface> calc(create());
    if (!calc) throw std::runtime_error(file + ": CodeCalcCreateFun made no calculation object");
    return calc;
}

// The forces at the calculation point in the printout's units: N and N·m, compression positive.
host::ForceValues PrintedForces(const EFF_EffData& forces)
{
    constexpr double k = kNewtonsPerKilonewton;
    return {forces.PointFx * k, forces.PointFy * k, forces.PointFz * k,
            forces.PointMx * k, forces.PointMy * k, forces.PointMz * k};
}

// The host's texts of the check library's messages that tell how a check went on (22115 + the
// message's number): notes, never why a check stopped.
constexpr SHORT kLibraryNotes[] = {
    22135,  // an amplification factor below 1.001 taken as 1.001
    22156,  // the moments about y divided by the lateral buckling factor
    22172,  // nothing to check
    22178,  // the definition's check coefficient below 1
};

// A note (1) or a message of no kind said (0).
LONG MessageKind(const std::string& text)
{
    constexpr LONG kNote = 1;
    for (SHORT number : kLibraryNotes)
        if (text == DSN_MsgText(number)) return kNote;
    return 0;
}

// The calculation's messages: the message lines of its presentation, in their order.
std::vector<CheckMessage> CalcMessages(CALC_ResultsPresentationInterface& presentation)
{
    constexpr SHORT kMessageLine = 3;
    std::vector<CheckMessage> messages;
    const int last = presentation.GetMaxLineNo();
    for (int line = 0; line <= last; ++line) {
        const SHORT number = static_cast<SHORT>(line);
        if (!presentation.IsLineActive(number) || presentation.GetLineType(number) != kMessageLine) continue;
        std::string text = presentation.GetLineComponent(number, 1).Str();
        const LONG kind = MessageKind(text);
        messages.push_back({std::move(text), kind});
    }
    return messages;
}

// What the host reads of a calculation's presentation for --items and --report: the dialog and
// the code's report template are made before anything is printed, so that a missing one leaves
// no half printout.
class PresentationReading {
public:
    PresentationReading(const CheckOptions& options, const host::CalcModuleCode& code)
        : folder_(options.languageDirectory), codeTemplate_(code.reportTemplate), report_(options.report)
    {
        if (options.items) dialog_.emplace(folder_);
        if (report_) templates_.Read(folder_ + codeTemplate_);
    }

    bool Wanted() const { return dialog_ || report_; }

    void Read(CALC_ResultsPresentationInterface* presentation, PointResult& point)
    {
        if (!presentation) throw std::runtime_error("the calculation object made no presentation of its results");
        if (dialog_) ReadPresentationItems(*presentation, *dialog_, point);
        if (report_) {
            const ReportTemplate& fields = templates_.Read(folder_ + ReportTemplateOf(*presentation, codeTemplate_));
            point.report = ReadPresentationReport(*presentation, fields);
        }
    }

private:
    std::string folder_;
    std::string codeTemplate_;
    bool report_;
    std::optional<FwcResultsDialog> dialog_;
    ReportTemplates templates_;
};

// A member stopped at its slenderness limit is named by the limit, and by its governing check
// only where that fails too (its ratio above 1).
void NameTheLimit(CALC_ResultsPresentationInterface* presentation, const host::MemberModel& model, PointResult& point)
{
    const SlendernessItems* lines = FindSlendernessItems(model.code);
    const std::vector<AxisSlendernessShown> axes = presentation && lines
                                                       ? ReadPresentationSlenderness(*presentation, *lines)
                                                       : std::vector<AxisSlendernessShown>{};
    point.governingCheck = LimitGoverningCheck(LimitReachedText(axes, LimitSlendernessValue(model.code, model)),
                                               point.governingCheck, point.ratio > 1.0);
}

}  // namespace

MemberSummary CalcCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                                                       CheckListener& listener)
{
    const host::CalcMemberValues& member = *model->calcMember;
    host::CalcRecords records(member);
    // Made after the records, so it is deleted before they go.
    const std::unique_ptr<COCAL_CalcInterface> calc = CreateCalcObject(module_, moduleFile_);
    calc->SetEnvironment(&records.definition, &records.param, &records.state);
    const host::CalcModuleCode* code = host::FindCalcModuleCode(model->code);
    if (!code) throw std::runtime_error(model->code + " is not checked through a factory export");
    PresentationReading presentation(options, *code);
    const GoverningLines* governing = FindGoverningLines(model->code);

    CheckedMember checked{model->code, member.name, model->definition.memberLength};
    checked.statusWords = kCalcStatusWords;
    checked.parameters = host::CalcDefinitionText(records.definition.CodeCalc);
    checked.limitSlenderness = LimitSlendernessText(model->code, *model);
    std::vector<CheckMessage> messages;
    const auto checkPoint = [&](std::size_t) {
        PointResult point;
        point.position = member.state.pointPosition;
        point.forces = PrintedForces(member.forces);
        point.status = calc->CalculMember();
        point.ratio = calc->MaxPointRatio();
        point.calcState = CalcStateReport{records.state.Flags, records.state.Unsupported};
        // One presentation of the calculation gives its messages and, when asked, its items and report.
        const std::unique_ptr<CALC_ResultsPresentationInterface> results(calc->CreateDetailedResults());
        if (results) messages = CalcMessages(*results);
        if (results && governing) point.governingCheck = ReadGoverningCheck(*results, *governing);
        if (point.status == kSlendernessLimitStatus) NameTheLimit(results.get(), *model, point);
        if (presentation.Wanted()) presentation.Read(results.get(), point);
        return point;
    };
    return ListenToPoints(listener, checked, 1, checkPoint, [&] { return messages; });
}

}  // namespace codecheck
