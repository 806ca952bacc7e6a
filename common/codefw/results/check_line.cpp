#include "common/codefw/results/check_line.h"

#include <cmath>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "common/modulecore/safe_format.h"

namespace codefw {
namespace {

// Columns of a ratio row.
constexpr SHORT kCheckColumnValue = 2;
constexpr SHORT kCheckColumnFormula = 4;
constexpr SHORT kCheckColumnClause = 5;

// Formula, value, comparison character and admissible ratio of an item's ratio row. The character
// travels as a text of its own, so no pattern carries a printf flag.
std::string Comparison(TAB_Results& results, SHORT item, double value, double limit, std::string_view pattern,
                       std::string_view clause)
{
    const char comparison[2] = {ComparisonChar(value, limit), '\0'};
    return modulecore::SafeFormat(pattern, {results.GetItemText(item, kCheckColumnFormula),
                                            results.GetItemText(item, kCheckColumnValue), comparison,
                                            ValueText(results, 0, limit), clause});
}

}  // namespace

char ComparisonChar(double value, double limit)
{
    return std::isfinite(value) && std::isfinite(limit) && value < limit ? '<' : '>';
}

std::string CheckLine(TAB_Results& results, SHORT item, double value, double limit)
{
    return Comparison(results, item, value, limit, "%s = %s %c %s   %s",
                      results.GetItemText(item, kCheckColumnClause));
}

std::string OpenCheckLine(TAB_Results& results, SHORT item, double value, double limit)
{
    return Comparison(results, item, value, limit, "%s = %s %c %s;    ", {});
}

bool NotCheckableLine(TAB_Results& results, bool notCheckable, LONG reason, int number, std::string& line)
{
    if (!notCheckable) return false;
    line.clear();
    // Without a stored reason the line still says the point was not checked.
    if (number == 1) line = results.NotCheckableText(reason);
    return true;
}

void FirstItemLine(TAB_Results& results, SHORT first, SHORT second, bool withUnit, std::string& line)
{
    ItemLine(results, results.IsItemPresent(first) ? first : second, withUnit, line);
}

}  // namespace codefw
