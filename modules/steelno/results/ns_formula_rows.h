// The worked texts of the check rows (items 84 to 102): labels and formulas chosen by the sign of
// N, the section class, the family and the force case, the clauses that follow the sign of N, and
// the verdict of the governing ratio. N > 0 is compression; N <= 0 takes the tension texts.
#pragma once

#include <string>

#include "common/codefw/results/tab_record.h"

namespace steelno::items {

// Language strings of the verdict of item 102.
inline constexpr int kTextSatisfied = 314;
inline constexpr int kTextNotSatisfied = 315;
inline constexpr int kTextLimitExceeded = 316;

std::string AxialFormula(codefw::TAB_Record& results);           // item 84
std::string AxialClause(codefw::TAB_Record& results);            // item 84
std::string AxialBendingFormulaY(codefw::TAB_Record& results);   // item 87
std::string AxialBendingFormulaZ(codefw::TAB_Record& results);   // item 88
std::string BiaxialLabel(codefw::TAB_Record& results);           // item 89
std::string BiaxialFormula(codefw::TAB_Record& results);         // item 89
std::string BendingShearFormula(codefw::TAB_Record& results);    // item 92
std::string MemberLabel(codefw::TAB_Record& results);            // items 99, 100
std::string MemberFormula(codefw::TAB_Record& results);          // item 99
std::string MemberLateralFormula(codefw::TAB_Record& results);   // item 100
std::string MemberLateralClause(codefw::TAB_Record& results);    // item 100

// Item 102: the verdict by the status. A point that is not checkable, or that passed with ratios
// that are not all numbers, says so and why; a status outside -2..1 gives no verdict.
std::string FinalVerdict(codefw::TAB_Record& results);

}  // namespace steelno::items
