#include "platform/text/shown_text.h"

#include "platform/text/text.h"
#include "platform/text/utf8_codec.h"

namespace platform::text {
namespace {

constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether the code point at pos is a control character, pos moved past it. A byte outside a
// well-formed sequence decodes as U+FFFD, none: it is shown as it is.
bool ControlCharacterAt(std::string_view text, std::size_t& pos) { return IsControlCharacter(DecodeUtf8(text, pos)); }

bool HoldsControlCharacter(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();)
        if (ControlCharacterAt(text, pos)) return true;
    return false;
}

void AppendControlBytes(std::string& out, std::string_view bytes)
{
    for (const char byte : bytes) out += Format("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
}

}  // namespace

std::string ControlEscaped(std::string_view text)
{
    if (!HoldsControlCharacter(text)) return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const bool control = ControlCharacterAt(text, pos);
        const std::string_view taken = text.substr(start, pos - start);
        if (control || taken == "\\") AppendControlBytes(shown, taken);
        else shown += taken;
    }
    return shown;
}

}  // namespace platform::text
