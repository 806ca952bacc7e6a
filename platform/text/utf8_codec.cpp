/*
 * Decodes, validates and encodes UTF-8. Decode does the reading for both DecodeUtf8 and
 * IsValidUtf8, guided by a table of lead bytes; AppendUtf8 is the reverse direction. Callers loop
 * by passing the same pos again until it reaches the end of the text.
 */
#include "platform/text/utf8_codec.h"

#include <array>
#include <cstdint>

namespace platform::text {
namespace {

// Well-formed lead bytes, the sequence length they start, the bits they carry and the range
// of their second byte (which rules out overlong forms, surrogates and values past U+10FFFF).
struct LeadByte {
    std::uint8_t first, last;
    std::size_t length;
    std::uint8_t payloadMask;
    std::uint8_t secondLow, secondHigh;
};

constexpr std::array<LeadByte, 8> kLeadBytes{{
    {0xC2, 0xDF, 2, 0x1F, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0x0F, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x0F, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x0F, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x0F, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x07, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x07, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x07, 0x80, 0x8F},
}};

// Null for bytes that start no sequence: continuation bytes 0x80 to 0xBF, the overlong leads 0xC0
// and 0xC1, and 0xF5 upwards. ASCII is handled before the call.
const LeadByte* FindLead(std::uint8_t byte)
{
    for (const LeadByte& lead : kLeadBytes) {
        if (byte >= lead.first && byte <= lead.last) return &lead;
    }
    return nullptr;
}

// Answers false for an ill-formed sequence, leaving pos past its longest valid beginning.
bool Decode(std::string_view text, std::size_t& pos, char32_t& codePoint)
{
    // Reads without a bounds check, so pos must be below text.size(). Advancing here guarantees
    // progress even on a bad byte.
    const auto byte = static_cast<std::uint8_t>(text[pos++]);
    codePoint = byte;
    if (byte < 0x80) return true;
    const LeadByte* lead = FindLead(byte);
    if (lead == nullptr) return false;
    codePoint = byte & lead->payloadMask;
    std::uint8_t low = lead->secondLow;
    std::uint8_t high = lead->secondHigh;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if (pos >= text.size()) return false;
        const auto next = static_cast<std::uint8_t>(text[pos]);
        // The offending byte is not consumed, as it may start the next character: E2 82 41 yields
        // one U+FFFD and then "A".
        if (next < low || next > high) return false;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        ++pos;
        // The narrowed range applies to the second byte alone; later ones may be anything from
        // 0x80 to 0xBF.
        low = 0x80;
        high = 0xBF;
    }
    return true;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos)
{
    char32_t codePoint = 0;
    return Decode(text, pos, codePoint) ? codePoint : kReplacementCharacter;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < text.size()) {
        // Tests Decode's result rather than looking for U+FFFD, which a text may validly contain
        // as EF BF BD.
        if (!Decode(text, pos, codePoint)) return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form, so the output stays well formed
    // whatever is passed in.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace platform::text
