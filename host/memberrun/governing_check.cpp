#include "host/memberrun/governing_check.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace codecheck {
namespace {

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
    for (std::size_t at = from; at < line.size(); ++at) {
        if (line[at] == '<' || line[at] == '>') return at;
        if (line.substr(at, 3) == "\u2264" || line.substr(at, 3) == "\u2265") return at;
    }
    return std::string_view::npos;
}

// A line's parts, split after each clause that a ';' follows.
std::vector<std::string> PartsOfLine(const std::string& line)
{
    constexpr std::string_view kClauseEnd = "];";
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = line.find(kClauseEnd); end != std::string::npos; end = line.find(kClauseEnd, start)) {
        parts.push_back(Trimmed(std::string_view(line).substr(start, end + 1 - start)));
        start = end + kClauseEnd.size();
    }
    parts.push_back(Trimmed(std::string_view(line).substr(start)));
    return parts;
}

// The comparison of a check with its limit, "< 1" of "... = 0.91 < 1   [5.14]": where its
// operator starts and ends, and where the limit written after it ends (npos: no comparison).
struct LimitComparison {
    std::size_t at = std::string::npos;
    std::size_t operatorEnd = std::string::npos;
    std::size_t end = std::string::npos;
};

LimitComparison ComparisonOf(const std::string& check)
{
    LimitComparison comparison;
    comparison.at = ComparisonAt(check, check.find(kEquals));
    if (comparison.at == std::string::npos) return comparison;
    const char first = check[comparison.at];
    std::size_t end = comparison.at + (first == '<' || first == '>' ? 1 : 3);
    if (end < check.size() && check[end] == '=') ++end;
    comparison.operatorEnd = end;
    const char* start = check.c_str() + end;
    char* numberEnd = nullptr;
    std::strtod(start, &numberEnd);
    comparison.end = end + static_cast<std::size_t>(numberEnd - start);
    return comparison;
}

// Where a second check starts in a part of a line: right after the first one's limit, and its
// clause when brackets follow it, when what comes next shows a ratio of its own
// ("... = 0.48 < 1        (Tau z,d+...)/f v,d = 0.88 < 1   (6.13-4)").
std::size_t NextCheckAt(const std::string& part)
{
    std::size_t end = ComparisonOf(part).end;
    if (end == std::string::npos) return end;
    const std::size_t next = part.find_first_not_of(' ', end);
    if (next != std::string::npos && part[next] == '[') {
        const std::size_t close = part.find(']', next);
        if (close == std::string::npos) return close;
        end = close + 1;
    }
    return LineRatio(part.substr(end)) ? end : std::string::npos;
}

// The checks of a part of a line. Checks written one after another share the clause that closes
// the part; each is given it as if it stood alone.
std::vector<std::string> ChecksOfPart(std::string part)
{
    std::vector<std::string> checks;
    for (std::size_t next = NextCheckAt(part); next != std::string::npos; next = NextCheckAt(part)) {
        checks.push_back(Trimmed(std::string_view(part).substr(0, next)));
        part.erase(0, next);
    }
    if (!checks.empty()) {
        const std::string clause = Trimmed(std::string_view(part).substr(ComparisonOf(part).end));
        for (std::string& check : checks)
            if (check.back() != ']') check += "   " + clause;
    }
    checks.push_back(part);
    return checks;
}

// The checks of a line: its parts, each read check by check.
std::vector<std::string> ChecksOfLine(const std::string& line)
{
    std::vector<std::string> checks;
    for (const std::string& part : PartsOfLine(line)) {
        std::vector<std::string> ofPart = ChecksOfPart(part);
        checks.insert(checks.end(), ofPart.begin(), ofPart.end());
    }
    return checks;
}

// "< 1" of "... = 0.91 < 1   [5.14]": the comparison and the number after it, as written.
std::string ComparisonText(const std::string& check)
{
    const LimitComparison comparison = ComparisonOf(check);
    if (comparison.at == std::string::npos) return {};
    const std::string op = check.substr(comparison.at, comparison.operatorEnd - comparison.at);
    if (comparison.end == comparison.operatorEnd) return op;
    return op + " " + Trimmed(std::string_view(check).substr(comparison.operatorEnd, comparison.end - comparison.operatorEnd));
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
        if (!ratio || (reading.ratio && *ratio <= *reading.ratio)) continue;
        reading.ratio = ratio;
        reading.comparison = ComparisonText(check);
        reading.clause = LineCheck(check)->clause;
        if (reading.clause.empty()) reading.clause = ClauseAfterComparison(check);
    }
    return reading;
}

std::optional<double> LineRatio(const std::string& line)
{
    const std::size_t comparison = ComparisonAt(line, line.find(kEquals));
    if (comparison == std::string::npos) return std::nullopt;
    // The number right after the last '=' before it: "...)^2= 0.84024 < 1" is written without a blank.
    const std::size_t equals = line.rfind('=', comparison);
    const std::string number = Trimmed(std::string_view(line).substr(equals + 1, comparison - equals - 1));
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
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
    const std::size_t open = line[close] == ']'   ? line.rfind('[')
                             : line[close] == ')' ? OpeningParenthesis(line, close)
                                                  : std::string::npos;
    // A clause is cited after the comparison, in brackets or in parentheses: "< 1   (NS 12.3.2)".
    if (open != std::string::npos && open > ComparisonAt(line, line.find(kEquals)) && open < close)
        check.clause = line.substr(open + 1, close - open - 1);
    return check;
}

namespace {

// The check of the lines whose ratio is nearest ratio, the first of equals.
std::optional<std::string> NearestCheck(const std::vector<std::string>& lines, double ratio)
{
    std::optional<std::string> nearest;
    double distance = 0.0;
    for (const std::string& line : lines)
        for (const std::string& check : ChecksOfLine(line)) {
            const std::optional<double> shown = LineRatio(check);
            if (!shown) continue;
            const double off = std::fabs(*shown - ratio);
            if (!nearest || off < distance) {
                nearest = check;
                distance = off;
            }
        }
    return nearest;
}

}  // namespace

std::optional<NamedCheck> GoverningLine(const std::vector<std::string>& lines, double ratio)
{
    const std::optional<std::string> nearest = NearestCheck(lines, ratio);
    if (!nearest) return std::nullopt;
    return LineCheck(*nearest);
}

bool GoverningLineFails(const std::vector<std::string>& lines, double ratio)
{
    const std::optional<std::string> nearest = NearestCheck(lines, ratio);
    if (!nearest) return false;
    const std::string comparison = ComparisonText(*nearest);
    return comparison.starts_with('>') || comparison.starts_with("\u2265");
}

}  // namespace codecheck
