/*
 * Converts between UTF-8 and UTF-16 in two stages: CopyAsciiPrefix handles the leading ASCII run,
 * then a loop takes one code point at a time through the UTF-8 codec. The string-returning
 * functions wrap the ones that write into storage given by the caller.
 */
#include "platform/text/ascii_run.h"
#include "platform/text/text.h"
#include "platform/text/utf8_codec.h"

namespace platform::text {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char16_t* PutUtf16(char16_t* out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        *out++ = static_cast<char16_t>(codePoint);
        return out;
    }
    // Splits the 20 bits left after the subtraction: U+1F600 gives 0xF600, whose upper ten bits
    // 0x3D make 0xD83D and lower ten 0x200 make 0xDE00.
    codePoint -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return out;
}

}  // namespace

std::size_t WriteUtf16(std::string_view text, char16_t* out)
{
    const std::size_t ascii = CopyAsciiPrefix(text, out);
    char16_t* next = out + ascii;
    // One ASCII byte is one unit, so the same count is the offset in both texts.
    std::size_t pos = ascii;
    while (pos < text.size()) next = PutUtf16(next, DecodeUtf8(text, pos));
    return static_cast<std::size_t>(next - out);
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    // Sized for the worst case, one unit per byte, then cut to the units written.
    std::u16string out(text.size(), u'\0');
    out.resize(WriteUtf16(text, out.data()));
    return out;
}

void AssignUtf8(std::u16string_view text, std::string& out)
{
    // Into the storage out already has: no allocation when it is large enough.
    out.resize(text.size());
    const std::size_t ascii = CopyAsciiPrefix(text, out.data());
    out.resize(ascii);
    if (ascii == text.size()) return;
    // Three bytes per unit suffice: a surrogate pair takes four bytes for its two units.
    out.reserve(ascii + (text.size() - ascii) * 3);
    for (std::size_t i = ascii; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t high = unit - 0xD800u;
            const char32_t low = text[++i] - 0xDC00u;
            AppendUtf8(out, 0x10000 + (high << 10) + low);
        } else {
            // A lone surrogate has no UTF-8 form; AppendUtf8 writes U+FFFD for it.
            AppendUtf8(out, unit);
        }
    }
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    AssignUtf8(text, out);
    return out;
}

}  // namespace platform::text
