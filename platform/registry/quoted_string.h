// Quoted strings of the registry file: "text" with \\, \", \n, \r, \t and \xHH escapes.
// Every other byte, UTF-8 included, stands for itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::registry {

std::string QuoteString(std::string_view text);

struct UnquotedString {
    std::string text;
    std::size_t length = 0;  // bytes read, both quotes included
};

// Reads the quoted string that starts `line`; on failure sets `error` and gives nothing.
std::optional<UnquotedString> UnquoteString(std::string_view line, std::string& error);

}  // namespace platform::registry
