// What a printout must never show, whatever the member: a number that is not finite ("inf",
// "nan") and a quotient whose divisor is zero ("0.075/0 = 0 < 1").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hostile {

// Whether text shows "inf", "infinity" or "nan" as a word of its own, in any case.
bool ShowsNotFinite(std::string_view text);
// Whether text shows a quotient "a/0", "a / 0.0", "a/(0*b)".
bool ShowsZeroDivisor(std::string_view text);

// Each text of a printout of codecheck check --format json that shows either, with the reason.
std::vector<std::string> ShownNonsense(const nlohmann::ordered_json& printout);

}  // namespace hostile
