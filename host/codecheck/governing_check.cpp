/*
 * Turns printed check lines such as "N/NRd = 0.91 < 1   [5.14]" back into data: a ratio, a
 * comparison, a name and a clause. A line may hold several checks, so it is split first, and
 * LineRatio then decides for each piece whether it is a check at all. Reading one line keeps its
 * largest ratio, while searching many lines keeps the check whose printed ratio lies nearest to a
 * given one. Pieces that do not parse are passed over without an error, and no state is kept
 * between calls.
 */
#include "host/codecheck/governing_check.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace codecheck {
namespace {

// The spaces belong to the pattern: they keep the '=' of "<=" from being taken for the one before
// a ratio.
constexpr std::string_view kEquals = " = ";

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Where the comparison with the limit starts: the first '<' or '>' (ASCII or "≤", "≥") after
// the last " = ".
std::size_t ComparisonAt(std::string_view line, std::size_t from)
{
    // A from of npos, which find gives for a line without " = ", skips the loop, so callers pass
    // the result of find straight in. The two non-ASCII signs take three bytes each in UTF-8.
    for (std::size_t at = from; at < line.size(); ++at) {
        if (line[at] == '<' || line[at] == '>') return at;
        if (line.substr(at, 3) == "\u2264" || line.substr(at, 3) == "\u2265") return at;
    }
    return std::string_view::npos;
}

// The checks of a line, split after each clause that a ';' follows.
std::vector<std::string> ChecksOfLine(const std::string& line)
{
    constexpr std::string_view kClauseEnd = "];";
    std::vector<std::string> checks;
    std::size_t start = 0;
    for (std::size_t end = line.find(kClauseEnd); end != std::string::npos; end = line.find(kClauseEnd, start)) {
        // end + 1 keeps the ']' and drops the ';': "a = 0.5 < 1 [1]; b = 0.7 < 1 [2]" gives "a =
        // 0.5 < 1 [1]" here and "b = 0.7 < 1 [2]" after the loop.
        checks.push_back(Trimmed(std::string_view(line).substr(start, end + 1 - start)));
        start = end + kClauseEnd.size();
    }
    // After a final "];" this piece is empty; LineRatio rejects it.
    checks.push_back(Trimmed(std::string_view(line).substr(start)));
    return checks;
}

// "< 1" of "... = 0.91 < 1   [5.14]": the comparison and the number after it, as written.
std::string ComparisonText(const std::string& check)
{
    const std::size_t at = ComparisonAt(check, check.find(kEquals));
    if (at == std::string::npos) return {};
    std::size_t end = at + (check[at] == '<' || check[at] == '>' ? 1 : 3);
    if (end < check.size() && check[end] == '=') ++end;
    const std::string op = check.substr(at, end - at);
    const char* start = check.c_str() + end;
    char* numberEnd = nullptr;
    std::strtod(start, &numberEnd);
    // With no number after the sign, strtod leaves numberEnd at start and the sign stands alone.
    if (numberEnd == start) return op;
    return op + " " + Trimmed(std::string_view(start, static_cast<std::size_t>(numberEnd - start)));
}

// The first bracketed text after the comparison: the clause of a line that goes on past it.
std::string ClauseAfterComparison(const std::string& check)
{
    const std::size_t open = check.find('[', ComparisonAt(check, check.find(kEquals)));
    const std::size_t close = open == std::string::npos ? open : check.find(']', open);
    if (close == std::string::npos) return {};
    return check.substr(open + 1, close - open - 1);
}

}  // namespace

LineReading ReadLine(const std::string& line)
{
    LineReading reading;
    for (const std::string& check : ChecksOfLine(line)) {
        const std::optional<double> ratio = LineRatio(check);
        // On equal ratios the earlier check stays.
        if (!ratio || (reading.ratio && *ratio <= *reading.ratio)) continue;
        reading.ratio = ratio;
        reading.comparison = ComparisonText(check);
        // LineCheck is empty only when LineRatio is, and that has just succeeded, so the
        // dereference holds.
        reading.clause = LineCheck(check)->clause;
        // LineCheck sees a clause only at the very end; "... < 1 [5.14] for y" gets its "5.14"
        // here.
        if (reading.clause.empty()) reading.clause = ClauseAfterComparison(check);
    }
    return reading;
}

std::optional<double> LineRatio(const std::string& line)
{
    const std::size_t comparison = ComparisonAt(line, line.find(kEquals));
    if (comparison == std::string::npos) return std::nullopt;
    // Searching backwards from the sign skips intermediate results: in "a = b/c = 0.91 < 1" the
    // number read is 0.91.
    const std::size_t equals = line.rfind(kEquals, comparison);
    if (equals == std::string::npos) return std::nullopt;
    const std::string number = Trimmed(std::string_view(line).substr(equals + kEquals.size(),
                                                                     comparison - equals - kEquals.size()));
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole text must be a number, so "0.91 kN" is refused. Empty text needs its own test,
    // since strtod then stops at the end as well.
    if (number.empty() || end != number.c_str() + number.size()) return std::nullopt;
    return value;
}

// Where the parenthesis that closes the line at close opens; npos when it does not open.
std::size_t OpeningParenthesis(const std::string& line, std::size_t close)
{
    int depth = 0;
    for (std::size_t at = close + 1; at-- > 0;) {
        if (line[at] == ')') ++depth;
        else if (line[at] == '(' && --depth == 0) return at;
    }
    return std::string::npos;
}

std::optional<NamedCheck> LineCheck(const std::string& line)
{
    if (!LineRatio(line)) return std::nullopt;
    NamedCheck check{Trimmed(std::string_view(line).substr(0, line.find(kEquals))), {}};
    const std::size_t close = line.find_last_not_of(' ');
    // Parentheses are matched by depth, so "(12.3(2))" yields "12.3(2)"; brackets simply take the
    // last '['.
    const std::size_t open = line[close] == ']'   ? line.rfind('[')
                             : line[close] == ')' ? OpeningParenthesis(line, close)
                                                  : std::string::npos;
    // A clause is cited after the comparison, in brackets or in parentheses: "< 1   (NS 12.3.2)".
    if (open != std::string::npos && open > ComparisonAt(line, line.find(kEquals)) && open < close)
        check.clause = line.substr(open + 1, close - open - 1);
    return check;
}

std::optional<NamedCheck> GoverningLine(const std::vector<std::string>& lines, double ratio)
{
    std::optional<std::string> nearest;
    double distance = 0.0;
    for (const std::string& line : lines)
        for (const std::string& check : ChecksOfLine(line)) {
            const std::optional<double> shown = LineRatio(check);
            if (!shown) continue;
            const double off = std::fabs(*shown - ratio);
            // Printed ratios are rounded, so the closest one is taken, not an equal one: for
            // 0.9137, a printed 0.91 is off by 0.0037 and beats 0.47. The first of two equally
            // near checks stays.
            if (!nearest || off < distance) {
                nearest = check;
                distance = off;
            }
        }
    if (!nearest) return std::nullopt;
    return LineCheck(*nearest);
}

}  // namespace codecheck
