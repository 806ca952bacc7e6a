// Texts from a language library are data, never printf formats: each "%s", "%c", "%d", "%i",
// "%ld" or "%u" takes the next argument (already text) in order, "%%" is "%", and everything
// else is copied literally. A conversion with no argument left gives an empty text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace modulecore {

std::string SafeFormat(std::string_view pattern, std::initializer_list<std::string_view> args);

// SafeFormat when the pattern's conversions are exactly `expected`, in order, and there is one
// argument for each: a letter per conversion, 's' for "%s", 'c' for "%c" and 'd' for "%d", "%i",
// "%u" or "%ld". Any other pattern (a conversion more, less or of another letter, a flag, a
// width, a lone '%') gives the empty text.
std::string FormatExactly(std::string_view pattern, std::string_view expected,
                          std::initializer_list<std::string_view> args);

}  // namespace modulecore
