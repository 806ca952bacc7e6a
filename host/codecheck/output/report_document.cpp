#include "host/codecheck/output/report_document.h"

#include <stdexcept>

#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/member_summary.h"
#include "host/codecheck/output/report_filling.h"
#include "host/codecheck/output/summary_output.h"

namespace codecheck {
namespace {

constexpr int kTitle = 1;
constexpr int kSection = 2;

// "Point 2 at 0.5 L (x = 3 m): passed, ratio 0.9141"; a point not checked has no ratio.
std::string PointHeading(const PointResult& point, const CheckedMember& member)
{
    return "Point " + std::to_string(point.index + 1) + " at " + NumberText(point.position) + " L (x = " +
           NumberText(point.position * member.length) + " m): " + StatusAndRatioText(point, member);
}

}  // namespace

ReportDocument::ReportDocument(CheckListener& printout, bool printReportFields)
    : printout_(printout), printReportFields_(printReportFields)
{
}

void ReportDocument::Started(const CheckedMember& member)
{
    member_ = member;
    document_.Heading(member.code + ": " + member.name, kTitle);
    document_.Paragraph("Member length L = " + NumberText(member.length) + " m");
    if (!member.parameters.empty()) document_.Paragraph("Parameters: " + member.parameters);
    printout_.Started(member);
}

void ReportDocument::PointChecked(const PointResult& point)
{
    document_.Heading(PointHeading(point, member_), kSection);
    try {
        for (const std::string& text : FillReport(point.report)) document_.Paragraph(text);
    } catch (const std::runtime_error& error) {
        if (error_.empty()) error_ = "point " + std::to_string(point.index + 1) + ": " + error.what();
    }
    if (printReportFields_ || point.report.empty()) return printout_.PointChecked(point);
    PointResult printed = point;
    printed.report.clear();
    printout_.PointChecked(printed);
}

void ReportDocument::Finished(const std::vector<CheckMessage>& messages, const MemberSummary& summary)
{
    if (!messages.empty()) document_.Heading("Messages", kSection);
    for (const CheckMessage& message : messages) document_.Paragraph(message.text);
    if (summary.Detailed()) AddDetailedChecks(*summary.Detailed());
    AddSummary(summary);
    if (printReportFields_ || !summary.Detailed() || summary.Detailed()->report.empty())
        return printout_.Finished(messages, summary);
    MemberSummary printed = summary;
    DetailedChecksResult detailed = *summary.Detailed();
    detailed.report.clear();
    printed.SetDetailed(std::move(detailed));
    printout_.Finished(messages, printed);
}

// The printout's summary: what governs (deflections and detailed checks included), what was
// not checked and why, and the verdict, the last line of the report.
void ReportDocument::AddSummary(const MemberSummary& summary)
{
    document_.Heading("Summary", kSection);
    document_.Paragraph("Governing: " + GoverningText(summary));
    const std::string notChecked = NotCheckedSummaryText(summary);
    if (!notChecked.empty()) document_.Paragraph("Not checked: " + notChecked);
    document_.Heading(std::string("Verdict: ") + OutcomeWord(summary.Verdict()), kSection);
}

// "Detailed checks on the results of point 2 at 0.5 L: failed", then the module's detailed
// report filled.
void ReportDocument::AddDetailedChecks(const DetailedChecksResult& detailed)
{
    if (!detailed.notRun.empty()) {
        document_.Heading("Detailed checks: not checkable (" + detailed.notRun + ")", kSection);
        return;
    }
    document_.Heading("Detailed checks on the results of point " + std::to_string(detailed.point + 1) + " at " +
                          NumberText(detailed.position) + " L: " + OutcomeWord(detailed.Verdict()),
                      kSection);
    if (!detailed.stopped.empty()) document_.Paragraph(detailed.stopped);
    for (const std::string& text : detailed.reportTexts) document_.Paragraph(text);
    if (!detailed.reportProblem.empty() && error_.empty()) error_ = "detailed checks: " + detailed.reportProblem;
}

std::string ReportDocument::Whole() const
{
    if (!error_.empty()) throw std::runtime_error("the report cannot be filled: " + error_);
    return document_.Finish();
}

}  // namespace codecheck
