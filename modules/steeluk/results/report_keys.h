// steeluk's keys of the report template "stuk.rtf" as data: nine condition keys with their
// answers and 57 value keys with the sources of their lines (the value lines and verification
// lines of RES_Results among them); no table keys and no text keys.
#pragma once

#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk {

// The first entry named key, or null.
const codefw::ConditionKey* FindConditionKey(std::string_view key);
const codefw::ValueKey* FindValueKey(std::string_view key);

// The tables as the framework reads them.
extern const codefw::ReportKeys kUkReportKeys;

// An answer over RES_Results (a function or a lambda without captures) as the tables take it.
template <auto Answer>
std::string AnswerOf(codefw::RTF_Results& results)
{
    return Answer(static_cast<RES_Results&>(results));
}

}  // namespace steeluk
