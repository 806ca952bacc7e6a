/*
 * Walks the flat list of a report's answers as the tree its block ends describe and collects the
 * texts of the fields that are kept. Walk and Field call each other: Field handles one field and
 * returns where the next begins, and runs Walk over a block's inside as often as Repeats says. A
 * field is judged only when the walk reaches it, so a bad answer inside a dropped block raises no
 * error.
 */
#include "host/codecheck/output/report_filling.h"

#include <algorithm>
#include <stdexcept>

#include "host/memberrun/text_content.h"

namespace codecheck {
namespace {

std::string Named(const ReportField& field) { return std::string(ReportFieldKindName(field.kind)) + " key '" + field.key + "'"; }

class ReportFiller {
public:
    explicit ReportFiller(std::span<const ReportAnswer> answers) : answers_(answers) {}

    std::vector<std::string> Fill()
    {
        Walk(0, answers_.size());
        return std::move(texts_);
    }

private:
    void Walk(std::size_t begin, std::size_t end)
    {
        for (std::size_t at = begin; at < end;) at = Field(at, end);
    }

    // Fills the field at `at` (with its block) and answers the index after it.
    std::size_t Field(std::size_t at, std::size_t end)
    {
        const ReportAnswer& answer = answers_[at];
        if (const std::string problem = ReportAnswerProblem(answer); !problem.empty()) throw std::runtime_error(problem);
        if (!OpensBlock(answer.field.kind)) {
            if (!answer.text.empty()) texts_.push_back(answer.text);
            return at + 1;
        }
        // At least at + 1, so that the walk moves on even from a block end of 0, and at most end,
        // so that an inner block stays within its outer one.
        const std::size_t blockEnd = std::clamp(answer.field.blockEnd, at + 1, end);
        for (LONG row = 0; row < Repeats(answer); ++row) Walk(at + 1, blockEnd);
        return blockEnd;
    }

    // A condition's block once when it holds; a table's once per row.
    static LONG Repeats(const ReportAnswer& answer)
    {
        // Only exactly 1 holds: an answer of 2 or -1 drops the block.
        if (answer.field.kind == ReportFieldKind::Condition) return answer.result == 1 ? 1 : 0;
        if (answer.result > kMostReportTableRows)
            throw std::runtime_error("the report's " + Named(answer.field) + " counts " + std::to_string(answer.result) +
                                     " rows, more than " + std::to_string(kMostReportTableRows));
        return std::max<LONG>(answer.result, 0);
    }

    std::span<const ReportAnswer> answers_;
    std::vector<std::string> texts_;
};

}  // namespace

std::vector<std::string> FillReport(std::span<const ReportAnswer> answers) { return ReportFiller(answers).Fill(); }

std::string ReportAnswerProblem(const ReportAnswer& answer)
{
    // A block field needs only to be known here; its number is judged by Repeats.
    if (!answer.known || (!OpensBlock(answer.field.kind) && answer.result != 1))
        return "the module does not answer the report's " + Named(answer.field);
    if (!OpensBlock(answer.field.kind) && IsStandIn(answer.text))
        return "the report's " + Named(answer.field) + " is answered by a stand-in: " + answer.text;
    return {};
}

}  // namespace codecheck
