#include "host/codecheck/output/check_table.h"

#include <cmath>
#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/summary_output.h"
#include "platform/text/text.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

constexpr const char* kErrorWord = "error";

nlohmann::ordered_json RowJson(const MemberRow& row)
{
    nlohmann::ordered_json json{{"file", row.file}, {"code", row.code}};
    json["ratio"] = row.ratio && std::isfinite(*row.ratio) ? nlohmann::ordered_json(*row.ratio) : nullptr;
    json["verdict"] = row.verdict;
    if (!row.error.empty()) json["error"] = row.error;
    return json;
}

}  // namespace

MemberRow RowOf(const std::string& file, const MemberSummary& summary)
{
    MemberRow row{file, summary.Member().code, std::nullopt, OutcomeWord(summary.Verdict()), {}, std::nullopt};
    row.governing = summary.Governing();
    if (row.governing) row.ratio = row.governing->ratio;
    return row;
}

MemberRow ErrorRow(const std::string& file, const std::string& error)
{
    return {file, {}, std::nullopt, kErrorWord, error, std::nullopt};
}

int ExitCodeOf(const MemberRow& row)
{
    if (row.verdict == kErrorWord) return kExitError;
    return row.verdict == OutcomeWord(Outcome::Passed) ? kExitSuccess : kExitNotPassed;
}

void PrintTable(const std::vector<MemberRow>& rows, std::ostream& out)
{
    out << "members: file | code | governing ratio | verdict\n";
    for (const MemberRow& row : rows)
        out << "  " << platform::text::ControlEscaped(row.file) << " | " << (row.code.empty() ? "-" : row.code) << " | "
            << (row.ratio ? RatioText(*row.ratio) : std::string("-")) << " | " << row.verdict << '\n';
}

std::string SummaryLine(const MemberRow& row)
{
    std::string point = "-";
    std::string check = "-";
    if (row.governing) {
        point = platform::text::Format("point %zu at %g", row.governing->index + 1, row.governing->position);
        if (row.governing->check)
            check = row.governing->check->text +
                    (row.governing->check->clause.empty() ? "" : " [" + row.governing->check->clause + "]");
    }
    return "  " + platform::text::ControlEscaped(row.file) + " | " + (row.code.empty() ? "-" : row.code) + " | " + point + " | " + check + " | " +
           (row.ratio ? RatioText(*row.ratio) : std::string("-")) + " | " + row.verdict + "\n";
}

nlohmann::ordered_json SummaryJson(const MemberRow& row)
{
    nlohmann::ordered_json json = RowJson(row);
    const std::optional<GoverningPoint>& governing = row.governing;
    json["point"] = governing ? nlohmann::ordered_json(governing->index + 1) : nullptr;
    json["position"] = governing ? nlohmann::ordered_json(governing->position) : nullptr;
    const bool named = governing && governing->check;
    json["check"] = named ? nlohmann::ordered_json(governing->check->text) : nullptr;
    json["clause"] = named ? nlohmann::ordered_json(governing->check->clause) : nullptr;
    return json;
}

nlohmann::ordered_json TableJson(const std::vector<MemberRow>& rows)
{
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const MemberRow& row : rows) table.push_back(RowJson(row));
    return table;
}

}  // namespace codecheck
