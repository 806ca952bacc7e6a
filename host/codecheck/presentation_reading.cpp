/*
 * Copies what a results presentation answers into codecheck's own records: its three kinds of
 * lines, the dialog filled from it, the answers to a report template's fields, the governing check
 * and the template's name. One loop, ReadLines, serves all three kinds of lines through tables of
 * member pointers. Nothing is kept here between calls, so a result shows the presentation as it
 * stood when asked.
 */
#include "host/codecheck/presentation_reading.h"

#include "host/codecheck/fwc_results_dialog.h"
#include "hostapi/fwc/results_presentation.h"

namespace codecheck {
namespace {

using Presentation = CALC_ResultsPresentationInterface;

// The four operations of one kind of line of the presentation base.
struct LineSlots {
    SHORT (Presentation::*last)();
    int (Presentation::*active)(SHORT);
    SHORT (Presentation::*type)(SHORT);
    CString (Presentation::*component)(SHORT, SHORT);
};

// Each table must take all four functions from one family: the signatures are alike across
// families, so a mix compiles and would read one kind of line up to another's last number.
constexpr LineSlots kResultLines{&Presentation::GetMaxLineNo, &Presentation::IsLineActive,
                                 &Presentation::GetLineType, &Presentation::GetLineComponent};
constexpr LineSlots kProfileLines{&Presentation::GetMaxProfLineNo, &Presentation::IsProfLineActive,
                                  &Presentation::GetProfLineType, &Presentation::GetProfLineComponent};
constexpr LineSlots kMaterialLines{&Presentation::GetMaxMaterLineNo, &Presentation::IsMaterLineActive,
                                   &Presentation::GetMaterLineType, &Presentation::GetMaterLineComponent};

std::vector<ItemRow> ReadLines(Presentation& presentation, const LineSlots& slots)
{
    std::vector<ItemRow> rows;
    // The last number is itself a line: 4 gives five rows, 0 to 4, and a negative number gives
    // none.
    const SHORT last = (presentation.*slots.last)();
    // Counted in int, as a SHORT counter could not pass a last line of 32767 and the loop would
    // not end.
    for (int line = 0; line <= last; ++line) {
        const auto number = static_cast<SHORT>(line);
        // Inactive lines are kept with their flag, so a row's place in the list equals its line
        // number.
        ItemRow row{line, (presentation.*slots.type)(number), {}, (presentation.*slots.active)(number)};
        // Columns count from 1 in the presentation and from 0 in the row.
        for (std::size_t column = 0; column < kItemColumns; ++column)
            row.columns[column] = (presentation.*slots.component)(number, static_cast<SHORT>(column + 1)).GetString();
        rows.push_back(std::move(row));
    }
    return rows;
}

ReportAnswer AnswerFromPresentation(Presentation& presentation, const ReportField& field)
{
    ReportAnswer answer{field, 0, {}};
    const CString key(field.key.c_str());
    switch (field.kind) {
    case ReportFieldKind::Value:
    case ReportFieldKind::Text: {
        CString text, other;
        answer.result = presentation.RecognizedPQ(key, text, other);
        answer.text = text.GetString();
        break;
    }
    case ReportFieldKind::Condition: answer.result = presentation.IsStatement(key); break;
    case ReportFieldKind::Table: answer.result = presentation.BlockCount(key); break;
    }
    return answer;
}

}  // namespace

std::vector<ItemRow> ReadPresentationLines(Presentation& presentation) { return ReadLines(presentation, kResultLines); }

std::vector<ItemRow> ReadProfileLines(Presentation& presentation) { return ReadLines(presentation, kProfileLines); }

std::vector<ItemRow> ReadMaterialLines(Presentation& presentation) { return ReadLines(presentation, kMaterialLines); }

std::vector<ReportAnswer> ReadPresentationReport(Presentation& presentation, const ReportTemplate& report)
{
    std::vector<ReportAnswer> answers;
    answers.reserve(report.fields.size());
    for (const ReportField& field : report.fields) answers.push_back(AnswerFromPresentation(presentation, field));
    return answers;
}

void ReadPresentationItems(Presentation& presentation, FwcResultsDialog& dialog, PointResult& point)
{
    point.items = ReadPresentationLines(presentation);
    point.profileLines = ReadProfileLines(presentation);
    point.materialLines = ReadMaterialLines(presentation);
    point.dialog = dialog.Fill(presentation);
}

std::optional<NamedCheck> ReadGoverningCheck(Presentation& presentation, const GoverningLines& lines)
{
    constexpr SHORT kValueColumn = 2;
    const auto value = [&presentation](LONG line) -> std::optional<std::string> {
        const auto number = static_cast<SHORT>(line);
        // The upper bound is tested on the full LONG before the narrowed number is used to ask for
        // anything.
        if (line > presentation.GetMaxLineNo() || !presentation.IsLineActive(number)) return std::nullopt;
        return std::string(presentation.GetLineComponent(number, kValueColumn).GetString());
    };
    const std::optional<std::string> formula = value(lines.formula);
    if (!formula || formula->empty()) return std::nullopt;
    // A standard "S" and a section "5.1" give the clause "S, 5.1"; where one is empty, inactive or
    // past the last line, the other stands alone without a comma.
    std::string clause = value(lines.standard).value_or("");
    const std::string section = value(lines.clause).value_or("");
    if (!section.empty()) clause += (clause.empty() ? "" : ", ") + section;
    return NamedCheck{*formula, clause};
}

std::string ReportTemplateOf(Presentation& presentation, const std::string& codeTemplate)
{
    // A presentation that names its own template overrides the code's.
    const CString named = presentation.RtfFileName();
    return named.IsEmpty() ? codeTemplate : std::string(named.GetString());
}

}  // namespace codecheck
