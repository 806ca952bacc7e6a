// Numbers typed by a user: a decimal number that runs to the end of its text, as in the "C"
// locale.
#pragma once

namespace platform::text {

// A text that is one decimal number to its end, blanks around it allowed: [sign] digits with at
// most one "." among them, then [e [sign] digits]. False, value untouched, for anything else
// (more after the number, a hexadecimal or named number such as 0x10, inf or nan, an exponent
// without digits) and for a number beyond a double's range either way (1e400, 1e-400).
bool ReadDecimal(const char* text, double& value);

}  // namespace platform::text
