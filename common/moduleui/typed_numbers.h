// Numbers as the user types them into a dialog's edits: one number that runs to the end of its
// text, or a list of such numbers separated by blanks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/moduleui/dialog_policy.h"

namespace moduleui {

// The typed text with "," read as a decimal point as the policy says: every one, or the first.
std::string CommaAsPoint(std::string text, const DialogPolicy& policy);
// The value of a text that is one decimal number to its end (sign, digits with at most one
// point, an exponent with its digits), blanks around it allowed, "," read as the policy says.
// None for anything else: trailing characters, a hexadecimal or named number (nan, inf), an
// exponent without digits, a value beyond a double's range either way (1e400, 1e-400).
std::optional<double> ReadTypedNumber(const std::string& text, const DialogPolicy& policy);
// The numbers of a list text, each read as ReadTypedNumber reads it and multiplied by scale.
// Only the blank separates them (runs of blanks are one); a text of blanks is the empty list.
// None when a token is no number or its value times scale is not finite.
std::optional<std::vector<double>> ReadTypedList(const std::string& text, const DialogPolicy& policy,
                                                 double scale);

}  // namespace moduleui
