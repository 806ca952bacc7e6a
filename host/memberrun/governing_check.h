// The check that governs a point, as the module names it: the text of its verification line
// and the clause it cites. codecheck adds no check of its own; it only finds, among the lines
// the module gave, the one whose ratio is the point's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace codecheck {

struct NamedCheck {
    std::string text;    // "Sig,t/f,t", "M;s;d / (ωkip M;u;d)"
    std::string clause;  // "5.5", "NEN 6771, Lateral-torsional buckling"; empty when none is cited
};

// The ratio a verification line shows: the number before its comparison with the limit ("... =
// 0.351 < 1    [5.1.7.1]" gives 0.351); none for a line that shows no such comparison.
std::optional<double> LineRatio(const std::string& line);

// The check of a line that shows a ratio: the text before its first " = ", and the clause in
// its last brackets.
std::optional<NamedCheck> LineCheck(const std::string& line);

// What a verification line shows of its check: the ratio, its comparison with the limit ("< 1",
// "<= 1.0") and the clause; of a line of several checks, the one of the largest ratio. All empty
// for a line that shows no ratio.
struct LineReading {
    std::optional<double> ratio;
    std::string comparison;
    std::string clause;
};

LineReading ReadLine(const std::string& line);

// The check whose ratio is nearest the point's ratio, the first of equals; none when no line
// shows a ratio. A line of several checks is read check by check: each closed by its clause
// ("... [5.5];  ... [5.5]"), or written one after another before the clause they share
// ("... = 0.25 < 1    ... = 0.88 < 1   [5.2.4]").
std::optional<NamedCheck> GoverningLine(const std::vector<std::string>& lines, double ratio);

// Whether that check shows its ratio beyond its limit ("... = 1.12 > 1"); false where no line
// shows a ratio.
bool GoverningLineFails(const std::vector<std::string>& lines, double ratio);

}  // namespace codecheck
