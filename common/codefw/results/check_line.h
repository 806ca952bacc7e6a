// The pieces verification lines are built from: a present item as "symbol = value unit", and a
// ratio written out as a comparison with the admissible ratio, formula first and clause last.
#pragma once

#include <string>

#include "common/codefw/results/tab_results.h"

namespace codefw {

// '<' only when both numbers are finite and value < limit: a value that is not finite never
// reads as within its limit.
char ComparisonChar(double value, double limit);

// "formula = value c limit   clause" of an item (columns 4, 2 and 5), value compared with the
// admissible ratio limit, which is shown without a unit.
std::string CheckLine(TAB_Results& results, SHORT item, double value, double limit);
// The same without the clause, ending in ";    ", for a line that goes on.
std::string OpenCheckLine(TAB_Results& results, SHORT item, double value, double limit);

// For a point not checkable: true, with "Not checkable: <reason>" as line number 1 and every
// other line empty; false, and line untouched, for a point that was checked.
bool NotCheckableLine(TAB_Results& results, bool notCheckable, LONG reason, int number, std::string& line);

// The item line of first when it is present, else of second; empty when neither is.
void FirstItemLine(TAB_Results& results, SHORT first, SHORT second, bool withUnit, std::string& line);

}  // namespace codefw
