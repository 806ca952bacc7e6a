// The keys of the main report of a checked timber member: condition keys ("Name=Value"), value
// keys (one line of text), title keys and count keys. Names are compared exactly. Every answer is
// computed when asked, from the results table, the verification and deflection lines and the
// context's record, definition and host data.
#pragma once

#include <string>

#include "common/timberfw/ec5_buckling_types.h"

namespace timberfw {

class EC5_Context;

// Whether the answer for Name equals Value; the key text becomes empty when Name is known.
int ConditionKeysMain(const EC5_Context& context, std::string& key);
// 1 and the key's line in first for a known key (also when the line is empty), else 0 and nothing
// written; second is never written.
int FillReportKeys(const EC5_Context& context, const std::string& key, std::string& first, std::string& second);
// 1 and the key text replaced by its title for a known key, else 0 and the key unchanged.
int TitleKeysMain(const EC5_Context& context, std::string& key);
// The main report has no counted blocks: 0 for every key.
int CountKeysMain(const std::string& key);

}  // namespace timberfw
