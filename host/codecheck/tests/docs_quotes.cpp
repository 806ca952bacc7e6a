#include "host/codecheck/tests/docs_quotes.h"

#include <algorithm>
#include <cctype>
#include <fstream>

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

// The page's prose as units a backtick span cannot leave: paragraphs, list items and headings, and
// table rows (a line each); fenced and indented code blocks left out.
std::vector<std::string> ProseUnits(std::istream& page)
{
    std::vector<std::string> units;
    std::string unit;
    bool allIndented = true;
    bool fenced = false;
    const auto close = [&] {
        if (!unit.empty() && !allIndented) units.push_back(unit);
        unit.clear();
        allIndented = true;
    };
    for (std::string line; std::getline(page, line);) {
        if (Trimmed(line).starts_with("```")) {
            close();
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        if (IsBlank(line)) {
            close();
            continue;
        }
        if (Trimmed(line).starts_with('|')) {
            close();
            units.push_back(line);
            continue;
        }
        if (line.starts_with("- ") || line.starts_with('#')) close();  // a list item or heading begins
        allIndented = allIndented && line.starts_with("    ");
        unit += line + '\n';
    }
    close();
    return units;
}

bool IsQuotedMessage(std::string_view text)
{
    const bool said = text.find(": ") != std::string_view::npos || text.find(" = ") != std::string_view::npos;
    return said && !text.starts_with('{') && !text.starts_with('[') && !text.starts_with('"');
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
    std::vector<DocsQuote> quotes;
    for (const fs::path& page : pages) {
        std::ifstream in(page);
        for (const std::string& unit : ProseUnits(in)) {
            for (std::size_t open = unit.find('`'); open != std::string::npos;) {
                const std::size_t end = unit.find('`', open + 1);
                if (end == std::string::npos) break;
                const std::string text = OneSpaceEach(std::string_view(unit).substr(open + 1, end - open - 1));
                if (IsQuotedMessage(text)) quotes.push_back({page.filename().string(), text});
                open = unit.find('`', end + 1);
            }
        }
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
        {"section.properties.b2 = 0.8·b (unlike its twin)", "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "section.properties.b2 = 0.8·b (unlike its twin)"},
        {"section.properties.tw = b/2, tf = h/2 (plates of nothing)",
         "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "section.properties.tw = b/2, tf = h/2 (plates of nothing)"},
        {"turned over, point 1: ratio 1.0639 (failed), as written 0.9429 (passed)",
         "common/modulecore/testing/hostile/tests/turned_check_test.cpp",
         "turned over, point 1: ratio 1.0639 (failed), as written 0.9429 (passed)"},
        {"plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 4 unlike its twin; 0 passed",
         "common/modulecore/testing/hostile/tests/slips_test.cpp",
         "plate slips of steeluk: 2 a plate left out, 2 plates of nothing, 4 unlike its twin; 0 passed"},
    };
    return quotes;
}

}  // namespace docs_quotes
