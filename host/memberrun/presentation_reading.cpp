#include "host/memberrun/presentation_reading.h"

#include <cstdlib>

#include "host/memberrun/fwc_results_dialog.h"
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

constexpr LineSlots kResultLines{&Presentation::GetMaxLineNo, &Presentation::IsLineActive,
                                 &Presentation::GetLineType, &Presentation::GetLineComponent};
constexpr LineSlots kProfileLines{&Presentation::GetMaxProfLineNo, &Presentation::IsProfLineActive,
                                  &Presentation::GetProfLineType, &Presentation::GetProfLineComponent};
constexpr LineSlots kMaterialLines{&Presentation::GetMaxMaterLineNo, &Presentation::IsMaterLineActive,
                                   &Presentation::GetMaterLineType, &Presentation::GetMaterLineComponent};

// Into rows, whose storage is kept: a host that shows presentation after presentation refills
// its lists.
void ReadLines(Presentation& presentation, const LineSlots& slots, std::vector<ItemRow>& rows)
{
    const SHORT last = (presentation.*slots.last)();
    rows.resize(last < 0 ? 0 : static_cast<std::size_t>(last) + 1);
    for (int line = 0; line <= last; ++line) {
        const auto number = static_cast<SHORT>(line);
        ItemRow& row = rows[static_cast<std::size_t>(line)];
        row.item = line;
        row.kind = (presentation.*slots.type)(number);
        row.active = (presentation.*slots.active)(number);
        for (std::size_t column = 0; column < kItemColumns; ++column)
            row.columns[column] = (presentation.*slots.component)(number, static_cast<SHORT>(column + 1)).Str();
    }
}

void AnswerFromPresentation(Presentation& presentation, const ReportField& field, ReportAnswer& answer)
{
    answer.field = field;
    answer.result = 0;
    answer.text.clear();
    answer.known = true;
    const CString key(field.key);
    switch (field.kind) {
    case ReportFieldKind::Value:
    case ReportFieldKind::Text: {
        CString text, other;
        answer.result = presentation.RecognizedPQ(key, text, other);
        answer.text = text.Str();
        break;
    }
    case ReportFieldKind::Condition: answer.result = presentation.IsStatement(key); break;
    case ReportFieldKind::Table: answer.result = presentation.BlockCount(key); break;
    }
}

}  // namespace

std::vector<ItemRow> ReadPresentationLines(Presentation& presentation)
{
    std::vector<ItemRow> rows;
    ReadLines(presentation, kResultLines, rows);
    return rows;
}

std::vector<ItemRow> ReadProfileLines(Presentation& presentation)
{
    std::vector<ItemRow> rows;
    ReadLines(presentation, kProfileLines, rows);
    return rows;
}

std::vector<ItemRow> ReadMaterialLines(Presentation& presentation)
{
    std::vector<ItemRow> rows;
    ReadLines(presentation, kMaterialLines, rows);
    return rows;
}

std::vector<ReportAnswer> ReadPresentationReport(Presentation& presentation, const ReportTemplate& report)
{
    std::vector<ReportAnswer> answers;
    ReadPresentationReport(presentation, report, answers);
    return answers;
}

void ReadPresentationReport(Presentation& presentation, const ReportTemplate& report, std::vector<ReportAnswer>& answers)
{
    answers.resize(report.fields.size());
    for (std::size_t i = 0; i < report.fields.size(); ++i) AnswerFromPresentation(presentation, report.fields[i], answers[i]);
}

void ReadPresentationItems(Presentation& presentation, FwcResultsDialog& dialog, PointResult& point)
{
    ReadLines(presentation, kResultLines, point.items);
    ReadLines(presentation, kProfileLines, point.profileLines);
    ReadLines(presentation, kMaterialLines, point.materialLines);
    dialog.Fill(presentation, point.dialog);
}

namespace {

// The value column of a result line that is shown; none for a line that is not.
std::optional<std::string> ShownValue(Presentation& presentation, LONG line)
{
    constexpr SHORT kValueColumn = 2;
    const auto number = static_cast<SHORT>(line);
    if (line < 0 || line > presentation.GetMaxLineNo() || !presentation.IsLineActive(number)) return std::nullopt;
    return std::string(presentation.GetLineComponent(number, kValueColumn).GetString());
}

std::optional<ItemValue> ShownNumber(Presentation& presentation, LONG line)
{
    std::optional<std::string> text = ShownValue(presentation, line);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(text->c_str(), &end);
    ItemValue value{*text, std::nullopt};
    if (end == text->c_str() + text->size()) value.number = number;
    return value;
}

}  // namespace

std::vector<AxisSlendernessShown> ReadPresentationSlenderness(Presentation& presentation,
                                                              const SlendernessItems& lines)
{
    return {{"y", ShownNumber(presentation, lines.lambdaY), std::nullopt},
            {"z", ShownNumber(presentation, lines.lambdaZ), std::nullopt}};
}

std::optional<NamedCheck> ReadGoverningCheck(Presentation& presentation, const GoverningLines& lines)
{
    const auto value = [&presentation](LONG line) { return ShownValue(presentation, line); };
    const std::optional<std::string> formula = value(lines.formula);
    if (!formula || formula->empty()) return std::nullopt;
    std::string clause = value(lines.standard).value_or("");
    const std::string section = value(lines.clause).value_or("");
    if (!section.empty()) clause += (clause.empty() ? "" : ", ") + section;
    return NamedCheck{*formula, clause};
}

std::string ReportTemplateOf(Presentation& presentation, const std::string& codeTemplate)
{
    const CString named = presentation.RtfFileName();
    return named.IsEmpty() ? codeTemplate : std::string(named.GetString());
}

}  // namespace codecheck
