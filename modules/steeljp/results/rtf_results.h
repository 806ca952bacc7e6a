// The answers to the keys of the RTF report template for one checked member. Keys and answers
// compare exactly (case-sensitive); nothing is kept between calls.
#pragma once

#include <string>

#include "modules/steeljp/results/res_results.h"

namespace steeljp {

class RTF_Results : public RES_Results {
public:
    RTF_Results() = default;

    // Rows of a table block: this report has no table keys.
    LONG GetTableKey(std::string key);
    // text is "Key=Expected": 1 when the answer for Key is Expected, else 0. The text is emptied
    // when Key is known; without '=' the answer is 0 and the text stays.
    int GetConditionKey(std::string& text);
    // 1 for a known key, whose text may be replaced; else 0 and the text stays.
    int GetTextKey(std::string& text);
    // 1 and the key's line for a known key; else 0 and line stays. second is never written.
    int GetValueKey(std::string key, std::string& line, std::string& second);
};

}  // namespace steeljp
