// woodpol's keys of the member report "woodpol.rtf" as data: 23 condition keys and the unnamed
// one with their answers, the text keys "Material" and "MaterialName", and 108 value keys (the
// value lines of pn_value_lines among them, the deflection lines by their codes); no table keys.
#pragma once

#include <string_view>

#include "common/codefw/results/report_keys.h"

namespace woodpol {

// The first entry named key, or null.
const codefw::ConditionKey* FindPnConditionKey(std::string_view key);
const codefw::ValueKey* FindPnValueKey(std::string_view key);

// The tables as the framework reads them.
extern const codefw::ReportKeys kPnReportKeys;

// The picture numbers of the lateral-buckling block: the type of the compressed edge (the upper
// one when sigma m,y at fibre 1 is above 1e-12, else the lower one) and the load level, while
// lateral buckling is checked; 4 and 3 (none) otherwise.
inline constexpr SHORT kPnNoLatBuckType = 4;
inline constexpr SHORT kPnNoLoadLevel = 3;
SHORT PnLatBuckType(codefw::TAB_Record& results);
SHORT PnLoadLevelNumber(codefw::TAB_Record& results);

}  // namespace woodpol
