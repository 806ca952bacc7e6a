#include "host/codecheck/output/check_table.h"

#include <cmath>
#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/json_texts.h"
#include "host/codecheck/output/summary_output.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr const char* kErrorWord = "error";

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
        out << "  " << row.file << " | " << (row.code.empty() ? "-" : row.code) << " | "
            << (row.ratio ? RatioText(*row.ratio) : std::string("-")) << " | " << row.verdict << '\n';
}

void PrintSummaryTable(const std::vector<MemberRow>& rows, std::ostream& out)
{
    out << "members: file | code | governing point | governing check | ratio | verdict\n";
    for (const MemberRow& row : rows) {
        std::string point = "-";
        std::string check = "-";
        if (row.governing) {
            point = platform::text::Format("point %zu at %g", row.governing->index + 1, row.governing->position);
            if (row.governing->check)
                check = row.governing->check->text +
                        (row.governing->check->clause.empty() ? "" : " [" + row.governing->check->clause + "]");
        }
        out << "  " << row.file << " | " << (row.code.empty() ? "-" : row.code) << " | " << point << " | " << check
            << " | " << (row.ratio ? RatioText(*row.ratio) : std::string("-")) << " | " << row.verdict << '\n';
    }
}

void PrintSummaryJson(const std::vector<MemberRow>& rows, std::ostream& out, JsonTexts& texts)
{
    nlohmann::ordered_json members = TableJson(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<GoverningPoint>& governing = rows[i].governing;
        nlohmann::ordered_json& json = members[i];
        json["point"] = governing ? nlohmann::ordered_json(governing->index + 1) : nullptr;
        json["position"] = governing ? nlohmann::ordered_json(governing->position) : nullptr;
        const bool named = governing && governing->check;
        json["check"] = named ? nlohmann::ordered_json(governing->check->text) : nullptr;
        json["clause"] = named ? nlohmann::ordered_json(governing->check->clause) : nullptr;
    }
    out << texts.Dump(nlohmann::ordered_json{{"members", members}}, 2) << '\n';
}

nlohmann::ordered_json TableJson(const std::vector<MemberRow>& rows)
{
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const MemberRow& row : rows) {
        nlohmann::ordered_json json{{"file", row.file}, {"code", row.code}};
        json["ratio"] = row.ratio && std::isfinite(*row.ratio) ? nlohmann::ordered_json(*row.ratio) : nullptr;
        json["verdict"] = row.verdict;
        if (!row.error.empty()) json["error"] = row.error;
        table.push_back(json);
    }
    return table;
}

void PrintMembersJson(const std::vector<std::string>& documents, const nlohmann::ordered_json& table,
                      std::ostream& out, JsonTexts& texts)
{
    out << "{\n  \"members\": [";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        std::string document = documents[i];
        while (!document.empty() && document.back() == '\n') document.pop_back();
        out << (i ? ",\n    " : "\n    ") << IndentedJson(document, 4);
    }
    out << (documents.empty() ? "]" : "\n  ]") << ",\n  \"table\": " << IndentedJson(texts.Dump(table, 2), 2)
        << "\n}\n";
}

}  // namespace codecheck
