// The messages docs/*.md quote, and the runs of codecheck that print each of them.
//
// What counts as a quoted message, mechanically:
// - in a page's prose (a paragraph, a list item or a table row; code blocks aside), a span in
//   backticks or in double quotes, either of which may run across a line break, whose text (each
//   run of white space read as one space) holds ": " or " = " or has kMessageWords words or more,
//   and does not begin with '{', '[' or '"' (JSON); a double-quoted span that is a heading of a
//   page is a reference to it, and double quotes inside backticks are the span's own;
// - a fenced code block without a language (a line of three backticks alone): a printout of
//   codecheck's, quoted whole, its lines read as one text. A fenced block with a language (json,
//   cpp, cmake) shows a file or code, an indented block commands or another tool's report.
// So a refusal or warning as stderr says it (`beam.json: definition.parameters.gammaM0: ...`,
// `points[2].forces.Vz = 3e+12 N is beyond ...`), a line of the printout (`deflections over
// load-case set 1: ratio 2.0000; ...`, "none: no load case adds to it"), a module's message
// ("the section shape is not supported by this code") and a report field's words are quoted
// messages; a field name, a key, a label of a dialog ("Net area factor") or a short verdict word
// ("not checkable") is not. In a quote, "..." stands for any text, and a member file is named as
// the run names it (`beam.json`).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace docs_quotes {

// A span of this many words or more is a message, though it holds no ": " or " = ".
inline constexpr std::size_t kMessageWords = 6;

struct DocsQuote {
    std::string page;  // "codecheck.md"
    std::string text;  // white space read as one space
};

// Every quoted message of the pages in folder, in page order.
std::vector<DocsQuote> QuotedMessages(const std::filesystem::path& folder);

// Whether output (white space read as one space) holds quote, each "..." of it any text.
bool OutputHolds(std::string_view output, std::string_view quote);

// Each run of white space as one space, none at either end.
std::string OneSpaceEach(std::string_view text);

// A run of codecheck in a folder of its own that prints the quotes.
struct QuoteFixture {
    const char* kind;     // the sweep's kind: the module, or what the run needs ("register")
    const char* member;   // below examples/ ("data/..." below host/codecheck/tests/); "" none
    // {"/json/pointer": value, ...}: set in the member in order ("/a/b" made where missing); a
    // null value removes the field. "" none.
    const char* changes;
    // codecheck's arguments on the run's registry where it begins with a command ("check beam.json");
    // else a command line of the shell ({exe} codecheck, {reg} the run's registry, {bin} the bin
    // folder).
    const char* run;
    std::vector<const char*> quotes;
    const char* prepare = "";   // a command line of the shell run in the folder first
    bool unprivileged = false;  // run without root's rights (platform/testing/unprivileged_run.h)
    const char* file = "beam.json";  // the member's name in the folder
};

const std::vector<QuoteFixture>& QuoteFixtures();

// A span the marking takes that is no message of codecheck's, and why.
struct NotAMessage {
    const char* quote;
    const char* why;
};

const std::vector<NotAMessage>& NotMessages();

// A quote only a run this test cannot make draws (libraries built to need each other, a mount
// namespace, the hostile-input run, results read from a stored record): the test that draws it,
// below the source root, and words of the quote it asserts.
struct DrawnElsewhere {
    const char* quote;
    const char* test;
    const char* words;
};

const std::vector<DrawnElsewhere>& QuotesDrawnElsewhere();

}  // namespace docs_quotes
