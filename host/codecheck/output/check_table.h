// The table after a check of several member files: one line per member, with its file, code,
// governing ratio and verdict ("error" for a file that could not be checked).
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/output/member_summary.h"

namespace codecheck {

struct MemberRow {
    std::string file;
    std::string code;
    std::optional<double> ratio;  // none: no point was checked, or the file was not
    std::string verdict;
    std::string error;            // the error of a file that could not be checked
    std::optional<GoverningPoint> governing;  // none: no point was checked, or the file was not
};

MemberRow RowOf(const std::string& file, const MemberSummary& summary);
MemberRow ErrorRow(const std::string& file, const std::string& error);

// The exit code of a row: 0 passed, 1 failed or not checked, 2 an error.
int ExitCodeOf(const MemberRow& row);

// "members:" and a line per member: "  file | code | ratio | verdict".
void PrintTable(const std::vector<MemberRow>& rows, std::ostream& out);

// --summary: the table's heading, "members: file | code | governing point | governing check |
// ratio | verdict", and the line of a member: "  file | code | point 2 at 0.1 | check TEXT
// [CLAUSE] | ratio | verdict".
inline constexpr const char* kSummaryHeading =
    "members: file | code | governing point | governing check | ratio | verdict\n";
std::string SummaryLine(const MemberRow& row);

// --summary in JSON, a member's {"file", "code", "ratio", "verdict", "point", "position", "check",
// "clause"}, with "error" for a file that could not be checked.
nlohmann::ordered_json SummaryJson(const MemberRow& row);

// [{"file", "code", "ratio", "verdict"}, ...], with "error" for a file that could not be checked.
nlohmann::ordered_json TableJson(const std::vector<MemberRow>& rows);

}  // namespace codecheck
