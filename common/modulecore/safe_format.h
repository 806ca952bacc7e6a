// Texts from a language library are data, never printf formats: each "%s", "%c", "%d", "%i",
// "%ld" or "%u" takes the next argument (already text) in order, "%%" is "%", and everything
// else is copied literally. A conversion with no argument left gives an empty text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace modulecore {

std::string SafeFormat(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace modulecore
