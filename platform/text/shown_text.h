// A text from outside (a file name, a message that quotes one) as a line of a printout or of
// stderr shows it: a control character in it would break the line or steer the terminal, so each
// is written as \xHH for each of its bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// text with each control character (U+0000 to U+001F, U+007F to U+009F) written \xHH, byte by
// byte, and then, so that every \xHH reads back as one byte, each backslash written \x5C; a text
// without a control character as it is.
std::string ControlEscaped(std::string_view text);

}  // namespace platform::text
