/*
 * Supplies fixed answers for the main report: the key functions return 0 and leave their strings
 * untouched, and the buckling types are constants whatever the context holds.
 */
#include "common/timberfw/ec5_main_report_keys.h"

namespace timberfw {

int ConditionKeysMain(const EC5_Context&, std::string&) { return 0; }
int FillReportKeys(const EC5_Context&, const std::string&, std::string&, std::string&) { return 0; }
int TitleKeysMain(const EC5_Context&, std::string&) { return 0; }
int CountKeysMain(const std::string&) { return 0; }
SHORT GetBucklingTypeY(const EC5_Context&) { return 6; }
SHORT GetBucklingTypeZ(const EC5_Context&) { return 6; }
SHORT GetLateralBucklingType(const EC5_Context&) { return 3; }

}  // namespace timberfw
