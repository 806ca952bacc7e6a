/*
 * Turns one line of text into a flat list of tokens in a single pass from left to right.
 * TokenizeLine empties the list and runs a LineLexer, which picks a scanner by the first character
 * after the blanks. A scanner starts with pos_ on its token's first character and, on success,
 * leaves pos_ just past the token and appends it. The first failure ends the line with its reason
 * in the error string; tokens appended before it stay in the list.
 */
#include "platform/resources/script_lexer.h"

#include <charconv>

#include "platform/text/text.h"
#include "platform/text/utf8_codec.h"

namespace platform::resources {
namespace {

bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }
bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

std::string DescribeChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Blanks, control characters and bytes from 0x7F up are shown in hex, so a tab reads as byte
    // 0x09.
    if (byte > 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    return platform::text::Format("byte 0x%02X", byte);
}

class LineLexer {
public:
    LineLexer(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error)
        : line_(line), tokens_(tokens), error_(error)
    {
    }

    bool Run()
    {
        while (SkipBlanks()) {
            const char c = line_[pos_];
            // No blank is needed between tokens: 12|A gives a number, a bar and a word. A '-'
            // always begins a number.
            const bool ok = IsWordStart(c)           ? Word()
                            : IsDigit(c) || c == '-' ? Number()
                            : c == '"'               ? Text()
                            : c == '|'               ? Bar()
                                                     : Fail("unexpected " + DescribeChar(c));
            if (!ok) return false;
        }
        return true;
    }

private:
    // False at the end of the line or at a comment.
    bool SkipBlanks()
    {
        while (pos_ < line_.size() && IsSpaceOrTab(line_[pos_])) ++pos_;
        // Jumping to the end makes Run stop as on an empty rest. Inside quotes "//" is plain text,
        // since Text reads past it before this check runs again.
        if (line_.substr(pos_, 2) == "//") pos_ = line_.size();
        return pos_ < line_.size();
    }

    bool Fail(std::string message)
    {
        error_ = std::move(message);
        return false;
    }

    bool Word()
    {
        const std::size_t start = pos_;
        while (pos_ < line_.size() && IsWordChar(line_[pos_])) ++pos_;
        tokens_.push_back({ScriptToken::Kind::Word, std::string(line_.substr(start, pos_ - start)), 0});
        return true;
    }

    bool Number()
    {
        const std::size_t start = pos_;
        const bool negative = line_[pos_] == '-';
        if (negative) ++pos_;
        const bool hex = line_.substr(pos_, 2) == "0x" || line_.substr(pos_, 2) == "0X";
        if (hex) pos_ += 2;
        // The run takes letters as well as digits, so 12ab is refused as one bad number, not split
        // into 12 and a word.
        const std::size_t digits = pos_;
        while (pos_ < line_.size() && IsWordChar(line_[pos_])) ++pos_;
        const std::string_view body = line_.substr(digits, pos_ - digits);
        const std::string_view spelled = line_.substr(start, pos_ - start);
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, hex ? 16 : 10);
        // The empty test is needed for a lone '-' or 0x, where from_chars stops at the end of
        // nothing. When the digits overflow 64 bits, end still lies behind the last one, so that
        // case falls through to the check below.
        if (body.empty() || end != body.data() + body.size()) {
            return Fail("bad number '" + std::string(spelled) + "'");
        }
        if (ec != std::errc() || value > 0xFFFFFFFFu) {
            return Fail("number '" + std::string(spelled) + "' too large");
        }
        // The limit applies to the magnitude, so the sign can be put on safely in 64 bits: -0x10
        // is read as 16 and stored as -16, with its spelling kept as text.
        const auto magnitude = static_cast<std::int64_t>(value);
        tokens_.push_back({ScriptToken::Kind::Number, std::string(spelled), negative ? -magnitude : magnitude});
        return true;
    }

    bool Text()
    {
        const std::size_t opening = pos_++;
        std::string text;
        while (pos_ < line_.size() && line_[pos_] != '"') {
            const char c = line_[pos_++];
            if (c == '\\') {
                // Escape takes the character after the backslash too, so an escaped quote never
                // reaches the loop's test for the closing one.
                if (!Escape(text)) return false;
            } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                return Fail("control character (" + DescribeChar(c) + ") in text");
            } else {
                text += c;
            }
        }
        if (pos_ >= line_.size()) {
            return Fail("text at column " + std::to_string(opening + 1) + " has no closing quote");
        }
        ++pos_;
        // Checked on the whole text, because a character of several bytes is gathered one byte at
        // a time.
        if (!platform::text::IsValidUtf8(text)) return Fail("text is not valid UTF-8");
        tokens_.push_back({ScriptToken::Kind::Text, std::move(text), 0});
        return true;
    }

    // Enters with pos_ just behind the backslash.
    bool Escape(std::string& text)
    {
        struct EscapeCode {
            char spelled;
            char meaning;
        };
        static constexpr EscapeCode kEscapes[] = {{'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'t', '\t'}};
        if (pos_ < line_.size()) {
            for (const EscapeCode& escape : kEscapes) {
                if (line_[pos_] == escape.spelled) {
                    text += escape.meaning;
                    ++pos_;
                    return true;
                }
            }
        }
        if (pos_ >= line_.size()) return Fail("'\\' at the end of the line");
        return Fail("unknown escape: '\\' followed by " + DescribeChar(line_[pos_]));
    }

    bool Bar()
    {
        ++pos_;
        tokens_.push_back({ScriptToken::Kind::Bar, "|", 0});
        return true;
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    std::vector<ScriptToken>& tokens_;
    std::string& error_;
};

}  // namespace

bool TokenizeLine(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error)
{
    tokens.clear();
    return LineLexer(line, tokens, error).Run();
}

}  // namespace platform::resources
