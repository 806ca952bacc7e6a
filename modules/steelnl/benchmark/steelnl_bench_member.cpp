/*
 * Drives one fixed beam-column through NEN_Calc and judges the texts it presents. Construction
 * fills the records and hands them to the calculation; CheckPoint then runs the calculation, and
 * ReadFullResults reads a new presentation of it into the reused point_ before tallying the texts.
 * Both report failure as a message, with null for success, so a benchmark can stop with the
 * reason.
 */
#include "modules/steelnl/benchmark/steelnl_bench_member.h"

#include <string_view>
#include <vector>

#include "host/memberrun/presentation_reading.h"
#include "hostapi/fwc/results_presentation.h"
#include "platform/testing/test_paths.h"

namespace steelnl_bench {
namespace {

MemberRecords BeamColumn()
{
    MemberRecords r;
    MEMB_CodeCalcData& member = r.Definition.CodeCalc;
    member.LengthY = member.LengthZ = member.ReferenceLength = 6.0;
    member.AxialForceY = member.AxialForceZ = 150.0;
    EFF_EffData& f = r.Param.Forces;
    f.PointFx = 150.0;
    f.PointMy = 45.0;
    f.MySpan = 45.0;
    // A parabola with its peak at mid-span has 4 · 1/4 · 3/4 = 0.75 of that peak at the quarter
    // points: 0.75 · 45 = 33.75.
    f.MyQuarter1 = f.MyQuarter3 = 33.75;
    return r;
}

std::string Where(const char* what, const codecheck::ItemRow& row)
{
    return std::string(what) + " " + std::to_string(row.item);
}

// No stand-in in any line, shown or not; a shown line may be empty (a separator).
void TallyLines(const char* what, const std::vector<codecheck::ItemRow>& rows, codecheck::TextTally& tally)
{
    for (const codecheck::ItemRow& row : rows)
        for (const std::string& column : row.columns)
            tally.Optional(std::string_view(column), [&] { return Where(what, row); });
}

void TallyDialog(const std::vector<codecheck::DialogControlText>& controls, codecheck::TextTally& tally)
{
    for (const codecheck::DialogControlText& control : controls)
        tally.Optional(std::string_view(control.text),
                       [&] { return "dialog control " + std::to_string(control.control); });
}

// A text key the presentation knows (1) answers a text; a value may be empty where its check was
// not made, but not every value of the report.
void TallyReport(const std::vector<codecheck::ReportAnswer>& answers, codecheck::TextTally& tally)
{
    using codecheck::ReportFieldKind;
    // The count before the loop shows whether this report added any content: values may be empty
    // one by one, but if the count has not moved, an empty expected text is entered for the report
    // as a whole.
    const int before = tally.WithContent();
    for (const codecheck::ReportAnswer& answer : answers) {
        const ReportFieldKind kind = answer.field.kind;
        if (kind != ReportFieldKind::Value && kind != ReportFieldKind::Text) continue;
        const auto where = [&] { return "report key " + answer.field.key; };
        if (kind == ReportFieldKind::Text && answer.result == 1) tally.Expected(std::string_view(answer.text), where);
        else tally.Optional(std::string_view(answer.text), where);
    }
    if (tally.WithContent() == before) tally.Expected(std::string_view(), [] { return std::string("every report key"); });
}

}  // namespace

SteelnlBenchMember::SteelnlBenchMember()
    : records_(BeamColumn()), dialog_(test_paths::BinDir()),
      report_(codecheck::LoadReportTemplate(test_paths::BinDir() + "steelnl.rtf"))
{
    // Done in the body because calc_ is constructed after records_; that declaration order also
    // destroys calc_ first.
    records_.HandTo(calc_);
}

const char* SteelnlBenchMember::CheckPoint(std::size_t, double& ratio)
{
    const SHORT status = calc_.CalculMember();
    // Failing the check is as good a verdict as passing it; any other status returns before ratio
    // is written.
    if (status != NEN_Calc::kPasses && status != NEN_Calc::kFails) return "CalculMember ended in no verdict";
    ratio = calc_.MaxPointRatio();
    return nullptr;
}

const char* SteelnlBenchMember::ReadFullResults(codecheck::TextTally& tally)
{
    // The caller owns the presentation, so it is deleted on every return path.
    const std::unique_ptr<CALC_ResultsPresentationInterface> presentation(calc_.CreateDetailedResults());
    if (!presentation) return "CreateDetailedResults made no presentation";
    codecheck::ReadPresentationItems(*presentation, dialog_, point_);
    codecheck::ReadPresentationReport(*presentation, report_, point_.report);
    // Both completeness tests come before the first tally call, so an incomplete reading adds
    // nothing to the tally.
    if (point_.dialog.empty()) return "the results dialog gave no control";
    if (point_.report.size() != report_.fields.size()) return "a report field was not answered";
    TallyLines("results line", point_.items, tally);
    TallyLines("section-property line", point_.profileLines, tally);
    TallyLines("material line", point_.materialLines, tally);
    TallyDialog(point_.dialog, tally);
    TallyReport(point_.report, tally);
    return nullptr;
}

}  // namespace steelnl_bench
