/*
 * Reads a token list from front to back through one position, pos_. A reader looks at the next
 * token and steps over it only when it fits, so after most refusals the same token is still there
 * for another reader. Style is different: it reads several tokens and may have passed some of
 * them, and changed its result, before it fails.
 */
#include "platform/resources/token_cursor.h"

#include "platform/resources/style_flags.h"

namespace platform::resources {

bool TokenCursor::Fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

bool TokenCursor::Number(std::string_view what, std::int64_t low, std::int64_t high, int& value)
{
    const ScriptToken* token = Next();
    if (token == nullptr || token->kind != ScriptToken::Kind::Number) {
        return Fail("expected " + std::string(what));
    }
    if (token->number < low || token->number > high) {
        // The message shows the number as the script spelled it, so a hex value stays in hex.
        return Fail(std::string(what) + " " + token->text + " out of range " + std::to_string(low) + ".." +
                    std::to_string(high));
    }
    // Keeps the value only if the caller's low and high lie within int, since a token can hold up
    // to 4294967295.
    value = static_cast<int>(token->number);
    ++pos_;
    return true;
}

bool TokenCursor::Text(std::string_view what, std::string& value)
{
    const ScriptToken* token = Next();
    if (token == nullptr || token->kind != ScriptToken::Kind::Text) {
        return Fail("expected " + std::string(what) + " in double quotes");
    }
    value = token->text;
    ++pos_;
    return true;
}

bool TokenCursor::Name(std::string_view what, std::string& value)
{
    const ScriptToken* token = Next();
    if (token == nullptr || (token->kind != ScriptToken::Kind::Word && token->kind != ScriptToken::Kind::Text)) {
        return Fail("expected " + std::string(what));
    }
    value = token->text;
    ++pos_;
    return true;
}

// A miss leaves error_ alone, so a caller can try one word after another. The match is
// case-sensitive, and a quoted text never matches.
bool TokenCursor::Keyword(std::string_view word)
{
    const ScriptToken* token = Next();
    if (token == nullptr || token->kind != ScriptToken::Kind::Word || token->text != word) return false;
    ++pos_;
    return true;
}

bool TokenCursor::ExpectEnd(std::string_view after)
{
    if (AtEnd()) return true;
    const ScriptToken& token = tokens_[pos_];
    // The lexer dropped the quotes of a text, so they are put back for the message.
    const std::string shown = token.kind == ScriptToken::Kind::Text ? "\"" + token.text + "\"" : token.text;
    return Fail("unexpected " + shown + " after " + std::string(after));
}

bool TokenCursor::Style(DWORD initial, DWORD& value)
{
    value = initial;
    if (!StyleTerm(value)) return false;
    // A bar must be followed by another term; without a bar the loop ends and leaves the token to
    // the caller.
    while (Next() != nullptr && Next()->kind == ScriptToken::Kind::Bar) {
        ++pos_;
        if (!StyleTerm(value)) return false;
    }
    return true;
}

bool TokenCursor::StyleTerm(DWORD& value)
{
    // Terms apply from left to right: starting at 0x50, NOT 0x10 | 0x1 gives 0x40 and then 0x41.
    const bool clear = Keyword("NOT");
    const ScriptToken* token = Next();
    DWORD flags = 0;
    if (token != nullptr && token->kind == ScriptToken::Kind::Number) {
        if (token->number < 0) return Fail("style " + token->text + " is negative");
        // The lexer refuses magnitudes above 0xFFFFFFFF, so a number that is not negative fits in
        // 32 bits.
        flags = static_cast<DWORD>(token->number);
    } else if (token != nullptr && token->kind == ScriptToken::Kind::Word) {
        const std::optional<DWORD> named = StyleFlag(token->text);
        if (!named) return Fail("unknown style flag " + token->text);
        flags = *named;
    } else {
        return Fail("expected a style flag");
    }
    ++pos_;
    value = clear ? (value & ~flags) : (value | flags);
    return true;
}

}  // namespace platform::resources
