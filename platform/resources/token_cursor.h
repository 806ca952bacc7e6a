// Reads the tokens of one resource-script line as typed values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"
#include "platform/resources/script_lexer.h"

namespace platform::resources {

// Each reader answers false and keeps the reason in error() when the next token does not fit.
class TokenCursor {
public:
    explicit TokenCursor(const std::vector<ScriptToken>& tokens) : tokens_(tokens) {}

    bool Number(std::string_view what, std::int64_t low, std::int64_t high, int& value);
    bool Text(std::string_view what, std::string& value);
    // A word or a text.
    bool Name(std::string_view what, std::string& value);
    // Terms joined by '|', starting from initial.
    bool Style(DWORD initial, DWORD& value);
    // Consumes the word when it comes next.
    bool Keyword(std::string_view word);
    bool AtEnd() const { return pos_ >= tokens_.size(); }
    bool ExpectEnd(std::string_view after);
    const std::string& error() const { return error_; }

private:
    const ScriptToken* Next() const { return AtEnd() ? nullptr : &tokens_[pos_]; }
    bool StyleTerm(DWORD& value);
    bool Fail(std::string message);

    const std::vector<ScriptToken>& tokens_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace platform::resources
