// A condition key of a report, "Name=Value": whether the report's answer for Name is Value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace timbercommon {

// What a report answers for a condition's name.
struct ConditionAnswer {
    bool known = false;                // the report has the name
    std::optional<std::string> text;   // its answer; none: no value matches
};

// 0 and the key unchanged without '='. A name the report does not know answers empty, so only an
// empty Value matches it; a known name empties the key text and matches its answer exactly.
template <class AnswerOf>
int MatchConditionKey(std::string& key, const AnswerOf& answerOf)
{
    const std::size_t equals = key.find('=');
    if (equals == std::string::npos) return 0;
    const std::string_view value = std::string_view(key).substr(equals + 1);
    const ConditionAnswer answer = answerOf(std::string_view(key).substr(0, equals));
    if (!answer.known) return value.empty() ? 1 : 0;
    // Compared before the key is emptied, while the view still sees it.
    const int matched = answer.text && *answer.text == value ? 1 : 0;
    key.clear();
    return matched;
}

}  // namespace timbercommon
