// The row tables of the Eurocode 5 results table, by range of codes.
#pragma once

#include <span>

#include "common/timberfw/ec5_result_rows.h"

namespace timberfw {

std::span<const ResultRow> MaterialRows();      // 0 to 13
std::span<const ResultRow> FireRows();          // 14 to 35
std::span<const ResultRow> StressRows();        // 36 to 62
std::span<const ResultRow> CoefficientRows();   // 63 to 81
std::span<const ResultRow> StabilityRows();     // 82 to 105
std::span<const ResultRow> DeflectionRows();    // 106 to 128

}  // namespace timberfw
