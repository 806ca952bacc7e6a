// What a check of several member files prints: each member as its check ends, flushed, so that
// what was printed stays however the process ends, then the table of the members. A run that
// stops before its end is closed with the members checked and why it stopped: a JSON document
// still reads whole.
//   text       each member's printout (its printer wrote it), a blank line, then the table
//   summary    "members: ..." and a line per member
//   JSON       {"members": [each member's document], "table": [...]}, as dump(2) writes it
//   summary    {"members": [each member's row]}
// and, in JSON, "error" after them with why a run that stopped did not finish.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/codecheck/output/check_table.h"

namespace codecheck {

class JsonTexts;

class MembersPrintout {
public:
    virtual ~MembersPrintout() = default;
    // A member's check ended: row is its line of the table; document its JSON document, written
    // apart by its printer (empty beside a file that could not be checked).
    virtual void Member(const MemberRow& row, const std::string& document) = 0;
    // Every member was checked: the table of rows.
    virtual void Close(const std::vector<MemberRow>& rows) = 0;
    // The run stopped after rows (the member being checked last among them, as an error): what
    // was printed closed, with why.
    virtual void Stop(const std::vector<MemberRow>& rows, const std::string& why) = 0;
};

// texts keeps what JSON wrote escaped (json_texts.h).
std::unique_ptr<MembersPrintout> MembersPrintoutFor(bool json, bool summary, std::ostream& out, JsonTexts& texts);

}  // namespace codecheck
