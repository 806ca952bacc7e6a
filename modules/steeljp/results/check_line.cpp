#include "modules/steeljp/results/check_line.h"

#include <cmath>
#include <string_view>

#include "common/modulecore/safe_format.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp {

namespace {

constexpr int kTextNoCheck = 21035;

// Columns of a ratio row.
constexpr SHORT kColumnValue = 2;
constexpr SHORT kColumnFormula = 4;
constexpr SHORT kColumnClause = 5;

// Formula, value, comparison character and admissible ratio of an item's ratio row. The character
// travels as a text of its own, so no pattern carries a printf flag.
std::string Comparison(TAB_Results& results, SHORT item, double ratio, std::string_view pattern,
                       std::string_view clause)
{
    const double limit = AijRecord(results).limitRatio;
    const char comparison[2] = {ComparisonChar(ratio, limit), '\0'};
    return modulecore::SafeFormat(pattern, {results.GetItemText(item, kColumnFormula),
                                            results.GetItemText(item, kColumnValue), comparison,
                                            ValueText(results, 0, limit), clause});
}

}  // namespace

char ComparisonChar(double value, double limit)
{
    return std::isfinite(value) && std::isfinite(limit) && value < limit ? '<' : '>';
}

std::string CheckLine(TAB_Results& results, SHORT item, double ratio)
{
    return Comparison(results, item, ratio, "%s = %s %c %s   %s", results.GetItemText(item, kColumnClause));
}

std::string OpenCheckLine(TAB_Results& results, SHORT item, double ratio)
{
    return Comparison(results, item, ratio, "%s = %s %c %s;    ", {});
}

std::string FallbackLine(TAB_Results& results) { return results.LoadText(kTextNoCheck); }

}  // namespace steeljp
