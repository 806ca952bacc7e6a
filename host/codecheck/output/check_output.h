// What `codecheck check` prints: plain text for a person, or JSON for tools. Both print each
// point as it comes, so that the printout of a long member is never held in memory.
#pragma once

#include <iosfwd>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/memberrun/check_run.h"

namespace codecheck {

class JsonTexts;

std::unique_ptr<CheckListener> TextPrinter(std::ostream& out);
// The JSON document is the one nlohmann's dump(2) writes of the whole run: {"file" (when given),
// "code", "member",
// "memberLength", for a member whose buckling length comes from the adjoining members its
// "adjoiningFactors" ({"y": factor or null, ...}), "units", "points": [...], "messages", for a
// member file that asks for detailed checks "detailedChecks" (detailed_output.h), then the summary: "ratio",
// "governingPoint", "governingCheck", "notChecked", "verdict" and "passed"}; each point carries its
// place and forces as the text does, its verification "lines" and beside them "verification":
// each line's {"text", "ratio", "comparison", "clause"} (null where the line shows none), its status as a number and a word ("verdict"), its
// "outcome" with its deflections, its "ratio" as its heading shows it (null where it shows none)
// and the "governingCheck" the module names; for a module of
// deflection checks its "deflections"; for a module checked through a factory export its "state",
// and with --items its "items" (each with "active"), "profileLines", "materialLines" (when there
// are any) and "dialog"; every message is {"text", "kind": "note", "stopped" or null}. With
// warnings, after "messages" the document's "warnings": each warning codecheck said of the member
// on stderr, as it said it after "codecheck: warning: FILE: ". A text that is not UTF-8 is written
// escaped and kept in texts (json_texts.h), or in a set of the printer's own when texts is null.
class JsonMemberPrinter : public CheckListener {
public:
    // The check stopped midway (a module ended the process): the document it began is closed
    // after the points printed and the warnings, with "error": why; one not begun stays unwritten.
    virtual void Stop(const std::string& why) = 0;
};
std::unique_ptr<JsonMemberPrinter> JsonPrinter(std::ostream& out, const std::string& file = {},
                                               JsonTexts* texts = nullptr,
                                               const std::vector<std::string>* warnings = nullptr);

// A number as the printout writes it ("%g"), "out of range" when it is not finite.
std::string NumberText(double value);

// Prints nothing (--summary keeps only the member's summary).
std::unique_ptr<CheckListener> SilentPrinter();

// Every line after the first indented by depth spaces: a value dumped on its own, placed where
// the whole document's dump would put it. Dumped strings hold no raw line break.
std::string IndentedJson(const std::string& dumped, std::size_t depth);

}  // namespace codecheck
