// Splits one line of a resource script into tokens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::resources {

struct ScriptToken {
    enum class Kind { Word, Number, Text, Bar };
    Kind kind = Kind::Word;
    std::string text;  // the word, or the text with its escapes resolved
    std::int64_t number = 0;
};

// Words are letters, digits and '_' not starting with a digit; numbers are decimal or 0x hex
// with an optional '-'; texts are in double quotes with the escapes \" \\ \n \t and valid
// UTF-8; '|' joins style flags; "//" starts a comment. False with the reason in error for
// anything else.
bool TokenizeLine(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error);

}  // namespace platform::resources
