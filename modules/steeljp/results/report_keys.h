// steeljp's keys of the report template as data: condition keys with their answers and value
// keys with the sources of their lines, over the framework's key protocol.
#pragma once

#include <span>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

using ConditionKey = codefw::ConditionKey;
using ValueKey = codefw::ValueKey;

// In the order in which a key is looked up.
std::span<const ConditionKey> ConditionKeys();
std::span<const ValueKey> ValueKeys();

// The first entry named key, or null.
const ConditionKey* FindConditionKey(std::string_view key);
const ValueKey* FindValueKey(std::string_view key);

// The tables as the framework reads them.
extern const codefw::ReportKeys kAijReportKeys;

// An answer over RES_Results (a function or a lambda without captures) as the tables take it.
template <auto Answer>
std::string AnswerOf(codefw::RTF_Results& results)
{
    return Answer(static_cast<RES_Results&>(results));
}

}  // namespace steeljp
