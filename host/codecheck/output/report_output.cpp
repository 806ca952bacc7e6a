/*
 * Renders a list of report answers in its given order, as indented text lines or as a JSON array.
 * Both forms give a text only for value and text fields; for conditions and tables the number is
 * the answer.
 */
#include "host/codecheck/output/report_output.h"

#include <ostream>

namespace codecheck {

void PrintReport(const char* title, const std::vector<ReportAnswer>& answers, std::ostream& out)
{
    out << "  " << title << ":\n";
    for (const ReportAnswer& answer : answers) {
        out << "    " << ReportFieldKindName(answer.field.kind) << ' ' << answer.field.key << ": ";
        // A result of 0 prints the words in place of whatever text came with it; ReportJson keeps
        // both.
        if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
            out << (answer.result ? answer.text : std::string("(unknown key)"));
        else
            out << answer.result;
        out << '\n';
    }
}

nlohmann::ordered_json ReportJson(const std::vector<ReportAnswer>& answers)
{
    nlohmann::ordered_json report = nlohmann::ordered_json::array();
    for (const ReportAnswer& answer : answers) {
        nlohmann::ordered_json field{{"kind", ReportFieldKindName(answer.field.kind)}, {"key", answer.field.key},
                        {"result", answer.result}};
        if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
            field["text"] = answer.text;
        report.push_back(field);
    }
    return report;
}

}  // namespace codecheck
