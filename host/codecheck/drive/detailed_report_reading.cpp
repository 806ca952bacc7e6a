/*
 * Walks a report template's flat field list against a results object and collects the answers, the
 * texts to show and the first problem met. Walk covers a range of indexes and Field answers the
 * index to go on from, so a block is either entered through a nested Walk or skipped whole. A
 * table enters the same range once per row, after setting that row on the results object.
 */
#include "host/codecheck/drive/detailed_report_reading.h"

#include <algorithm>

#include "host/codecheck/output/report_filling.h"
#include "host/memberrun/results_reading.h"
#include "hostapi/iqdsn_memb_res.h"

namespace codecheck {
namespace {

class DetailedReportFiller {
public:
    DetailedReportFiller(IQDsnMembRes* results, const ReportTemplate& report) : results_(results), report_(report) {}

    FilledDetailedReport Fill()
    {
        Walk(0, report_.fields.size());
        // Moves the collected report out, so a filler serves one Fill.
        return std::move(filled_);
    }

private:
    void Walk(std::size_t begin, std::size_t end)
    {
        for (std::size_t at = begin; at < end;) at = Field(at, end);
    }

    // Asks the field at `at` (and its block) and answers the index after it.
    std::size_t Field(std::size_t at, std::size_t end)
    {
        const ReportField& field = report_.fields[at];
        const ReportAnswer answer = AskReportField(results_, field);
        filled_.answers.push_back(answer);
        const std::string problem = ReportAnswerProblem(answer);
        if (!problem.empty() && filled_.problem.empty()) filled_.problem = problem;
        if (!OpensBlock(field.kind)) {
            if (problem.empty() && !answer.text.empty()) filled_.texts.push_back(answer.text);
            return at + 1;
        }
        // At least at + 1, so that the walk moves on, and at most end, so that a nested block
        // stays inside the one around it.
        const std::size_t blockEnd = std::clamp(field.blockEnd, at + 1, end);
        if (!problem.empty()) return blockEnd;
        if (field.kind == ReportFieldKind::Condition) {
            // Just the answer 1 opens the block; with another answer its fields are not asked and
            // leave no entry in answers.
            if (answer.result == 1) Walk(at + 1, blockEnd);
            return blockEnd;
        }
        if (answer.result > kMostReportTableRows && filled_.problem.empty())
            filled_.problem = "the report's table key '" + field.key + "' counts " + std::to_string(answer.result) +
                              " rows, more than " + std::to_string(kMostReportTableRows);
        // A count of 3 asks the block for rows 0, 1 and 2; a count of zero or less asks nothing.
        for (LONG row = 0; row < std::min(answer.result, kMostReportTableRows); ++row) {
            results_->SetReportMode(row);
            Walk(at + 1, blockEnd);
        }
        return blockEnd;
    }

    IQDsnMembRes* results_;
    const ReportTemplate& report_;
    FilledDetailedReport filled_;
};

}  // namespace

FilledDetailedReport FillDetailedReport(IQDsnMembRes* results, const ReportTemplate& report)
{
    return DetailedReportFiller(results, report).Fill();
}

}  // namespace codecheck
