/*
 * Sums up several members as a table with one row each. RowOf makes the row of a checked member
 * and ErrorRow that of a file that failed, and both kinds go through the same text and JSON
 * output. The verdict word is what tells them apart afterwards, for the reader and for ExitCodeOf.
 */
#include "host/codecheck/check_table.h"

#include <cmath>
#include <ostream>

#include "host/codecheck/check_output.h"
#include "host/codecheck/exit_codes.h"
#include "host/codecheck/summary_output.h"

namespace codecheck {
namespace {

// ExitCodeOf knows an error row by this word alone, so no word OutcomeWord returns may equal it.
constexpr const char* kErrorWord = "error";

}  // namespace

MemberRow RowOf(const std::string& file, const MemberSummary& summary)
{
    MemberRow row{file, summary.Member().code, std::nullopt, OutcomeWord(summary.Verdict()), {}};
    // Without a governing result the ratio stays unset, printed as "-" in the text and null in
    // JSON.
    if (summary.Governing()) row.ratio = summary.Governing()->ratio;
    return row;
}

MemberRow ErrorRow(const std::string& file, const std::string& error)
{
    return {file, {}, std::nullopt, kErrorWord, error};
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

nlohmann::ordered_json TableJson(const std::vector<MemberRow>& rows)
{
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const MemberRow& row : rows) {
        nlohmann::ordered_json json{{"file", row.file}, {"code", row.code}};
        // JSON has no infinity or NaN, so such a ratio is written as null, like a missing one.
        json["ratio"] = row.ratio && std::isfinite(*row.ratio) ? nlohmann::ordered_json(*row.ratio) : nullptr;
        json["verdict"] = row.verdict;
        if (!row.error.empty()) json["error"] = row.error;
        table.push_back(json);
    }
    return table;
}

void PrintMembersJson(const std::vector<std::string>& documents, const nlohmann::ordered_json& table,
                      std::ostream& out)
{
    out << "{\n  \"members\": [";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // A copy, trimmed of trailing line breaks so that the comma or closing bracket follows the
        // member's last brace directly.
        std::string document = documents[i];
        while (!document.empty() && document.back() == '\n') document.pop_back();
        out << (i ? ",\n    " : "\n    ") << IndentedJson(document, 4);
    }
    // The table sits one level deep, hence an indent of 2 against 4 for the members inside their
    // array.
    out << (documents.empty() ? "]" : "\n  ]") << ",\n  \"table\": " << IndentedJson(table.dump(2), 2) << "\n}\n";
}

}  // namespace codecheck
