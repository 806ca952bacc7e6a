// The pieces the verification lines are built from: a ratio written out as a comparison with
// the admissible ratio, formula first and clause last.
#pragma once

#include <string>

#include "common/codefw/results/check_line.h"
#include "modules/steeljp/results/tab_results.h"

namespace steeljp {

using codefw::ComparisonChar;

// "formula = value c limit   clause" of an item, comparing ratio with the record's limitRatio.
std::string CheckLine(TAB_Results& results, SHORT item, double ratio);
// The same without the clause, ending in ";    ", for a line that goes on.
std::string OpenCheckLine(TAB_Results& results, SHORT item, double ratio);
// Between two check lines of one verification line.
inline constexpr const char* kCheckJoint = ";     ";
// The line shown when no check of a kind was made.
std::string FallbackLine(TAB_Results& results);

}  // namespace steeljp
