#include "host/codecheck/tests/docs_quotes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>

namespace docs_quotes {
namespace {

namespace fs = std::filesystem;

bool IsBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

// A page read for its quotes: its prose as units a quote cannot leave (paragraphs, list items and
// headings, and table rows, a line each), and its printouts (fenced blocks without a language);
// indented blocks and fenced blocks with a language left out.
struct PageText {
    std::vector<std::string> units;
    std::vector<std::string> printouts;
};

PageText ReadPage(std::istream& page)
{
    PageText text;
    std::string unit;
    bool allIndented = true;
    std::optional<std::string> fence;  // a fenced block's text, while in one
    bool printout = false;
    const auto close = [&] {
        if (!unit.empty() && !allIndented) text.units.push_back(unit);
        unit.clear();
        allIndented = true;
    };
    for (std::string line; std::getline(page, line);) {
        if (const std::string_view mark = Trimmed(line); mark.starts_with("```")) {
            close();
            if (!fence) {
                fence.emplace();
                printout = mark == "```";
            } else {
                if (printout) text.printouts.push_back(*fence);
                fence.reset();
            }
            continue;
        }
        if (fence) {
            *fence += line + '\n';
            continue;
        }
        if (IsBlank(line)) {
            close();
            continue;
        }
        if (Trimmed(line).starts_with('|')) {
            close();
            text.units.push_back(line);
            continue;
        }
        if (line.starts_with("- ") || line.starts_with('#')) close();  // a list item or heading begins
        allIndented = allIndented && line.starts_with("    ");
        unit += line + '\n';
    }
    close();
    return text;
}

std::size_t WordCount(std::string_view text)
{
    return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

bool IsQuotedMessage(std::string_view text)
{
    const bool said = text.find(": ") != std::string_view::npos || text.find(" = ") != std::string_view::npos;
    return (said || WordCount(text) >= kMessageWords) && !text.starts_with('{') && !text.starts_with('[') &&
           !text.starts_with('"');
}

// The spans between pairs of mark in unit, each with white space read as one space.
std::vector<std::string> Spans(std::string_view unit, char mark)
{
    std::vector<std::string> spans;
    for (std::size_t open = unit.find(mark); open != std::string_view::npos;) {
        const std::size_t end = unit.find(mark, open + 1);
        if (end == std::string_view::npos) break;
        spans.push_back(OneSpaceEach(unit.substr(open + 1, end - open - 1)));
        open = unit.find(mark, end + 1);
    }
    return spans;
}

// The unit without its backtick spans, whose double quotes are code's.
std::string OutsideBackticks(std::string_view unit)
{
    std::string outside;
    bool inside = false;
    for (char c : unit) {
        if (c == '`') inside = !inside;
        else if (!inside) outside += c;
    }
    return outside;
}

// Every heading of the pages, "How codecheck ends": a double-quoted heading is a reference to it.
std::set<std::string> Headings(const std::vector<fs::path>& pages)
{
    std::set<std::string> headings;
    for (const fs::path& page : pages) {
        std::ifstream in(page);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with('#')) headings.insert(OneSpaceEach(line.substr(line.find_first_not_of('#'))));
    }
    return headings;
}

}  // namespace

std::string OneSpaceEach(std::string_view text)
{
    std::string out;
    bool space = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::vector<DocsQuote> QuotedMessages(const fs::path& folder)
{
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".md") pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    const std::set<std::string> headings = Headings(pages);
    std::vector<DocsQuote> quotes;
    for (const fs::path& page : pages) {
        std::ifstream in(page);
        const PageText text = ReadPage(in);
        const std::string name = page.filename().string();
        for (const std::string& unit : text.units) {
            for (std::string& span : Spans(unit, '`'))
                if (IsQuotedMessage(span)) quotes.push_back({name, std::move(span)});
            for (std::string& span : Spans(OutsideBackticks(unit), '"'))
                if (IsQuotedMessage(span) && !headings.contains(span)) quotes.push_back({name, std::move(span)});
        }
        for (const std::string& printout : text.printouts) quotes.push_back({name, OneSpaceEach(printout)});
    }
    return quotes;
}

bool OutputHolds(std::string_view output, std::string_view quote)
{
    const std::string text = OneSpaceEach(output);
    std::size_t at = 0;
    while (!quote.empty()) {
        const std::size_t dots = quote.find("...");
        const std::string piece = OneSpaceEach(quote.substr(0, dots));
        if (!piece.empty()) {
            const std::size_t found = text.find(piece, at);
            if (found == std::string::npos) return false;
            at = found + piece.size();
        }
        if (dots == std::string_view::npos) break;
        quote.remove_prefix(dots + 3);
    }
    return true;
}

const std::vector<NotAMessage>& NotMessages()
{
    static const std::vector<NotAMessage> spans = {
        {"codecheck: warning: FILE:", "the form each warning of a member takes on stderr, no warning of its own"},
        {"message (note): ...", "the form of a note among a steelnl member's messages"},
        {"message: ...", "the form of a steelnl message without a kind"},
        {"control name: text", "the form of a line of the host's results dialog, as --items prints it"},
        {"control: text", "the form of a line of the host's results dialog, as --items prints it"},
        {"hostile (known): ...", "a line of the hostile-input run's report, not codecheck's"},
        {"plate_girder_welded_1460.json by points[*].forces.Vz: section.properties.h4 × 1000",
         "a line of the hostile-input run's report, not codecheck's"},
        {"beam.json as written: section.properties.Iy ↔ Iz",
         "a line of the hostile-input run's report, not codecheck's"},
        {"keepTypeLibOnUnregister = true", "a setting of a module's identity table"},
        {"0.075/0 = 0 < 1", "a quotient the hostile-input run must never see printed"},
        {"codecheck_add_hostile_run(woodfi MEMBERS_OF woodeu CODE \"EC5 - Finnish NAD\")",
         "a line of a module's CMakeLists.txt"},
        {"scripts/bench-threaded-scaling [--rounds N] [--build DIR] [--beside DIR] [--processes] [module...]",
         "a script's command line"},
        {"scripts/compare-benchmarks [--rounds N] [--core C] [--min-time S] OLD_BUILD NEW_BUILD [filter]",
         "a script's command line"},
        {"Randomizing tests' orders with a seed of N", "a line a test executable prints, not codecheck"},
        {"This is test shard i+1 of n", "a line a test executable prints, not codecheck"},
        {"quantity: unit (factor per SI unit)", "the form of each line of info's units"},
        {"Every number of a member file", "a reference to the paragraph that begins so"},
        {"codecheck check m.json > >(tee log)", "a command line"},
        {"ssh-agent -s > env & exec codecheck check m.json", "a command line"},
        {"unshare -Urpf sh -c 'codecheck ...'", "a command line"},
        {"check --report-file /dev/stdout m.json >> ci.log", "a command line"},
        {"a count, n doubles, then a long", "the layout of a stream's values"},
        {"number [type] active A | column 1 | ... | column 5", "the form of a line of --items"},
        {"its plates describe a section of its family", "a row's name in the door's table of relations"},
    };
    return spans;
}

const std::vector<DrawnElsewhere>& QuotesDrawnElsewhere()
{
    static const std::vector<DrawnElsewhere> quotes = {
        {".../nbA.so: it needs nbB.so, which needs nbA.so in turn: ...",
         "platform/tests/dynlib_origin_neighbours_test.cpp",
         "which needs origin_cycle_a.dll in turn: libraries found in their own"},
        {".../nbA.so: it needs nbB.so, which needs nbA.so in turn: libraries found in their own folder ($ORIGIN) that "
         "need each other are not loaded, ...",
         "platform/tests/dynlib_origin_neighbours_test.cpp",
         "which needs origin_cycle_a.dll in turn: libraries found in their own"},
        {".../woodpol.dll: it is not loaded: the /proc mounted here does not show this process, ...",
         "host/codecheck/tests/library_places_cli_test.cpp",
         "it is not loaded: the /proc mounted here does not show this process"},
        {"codecheck: the run was ended (signal 9, SIGKILL) while codecheck was checking beam.json: the run did not "
         "finish",
         "host/codecheck/tests/signal_end_cli_test.cpp",
         "\"codecheck: the run was ended (signal 9, SIGKILL) while codecheck was checking \""},
        {"section.properties.b2 = 0.8·b (unlike its twin)", "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "section.properties.b2 = 0.8·b (unlike its twin)"},
        {"section.properties.tw = b/2, tf = h/2 (plates of nothing)",
         "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "section.properties.tw = b/2, tf = h/2 (plates of nothing)"},
        {"section.properties.tf2 left out (a plate left out)", "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "section.properties.tf2 left out (a plate left out)"},
        {"turned over, point 1: ratio 1.0639 (failed), as written 0.9429 (passed)",
         "common/modulecore/testing/hostile/tests/turned_check_test.cpp",
         "turned over, point 1: ratio 1.0639 (failed), as written 0.9429 (passed)"},
        {"plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 4 unlike its twin; 0 passed",
         "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 4 unlike its twin; 0 passed"},
        {"a load case of the set", "modules/woodpol/results/tests/pn_service_test.cpp",
         "a load case of the set has a load-duration class outside 1 to 5"},
    };
    return quotes;
}

}  // namespace docs_quotes
