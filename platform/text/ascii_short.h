// A whole short ASCII text copied unit for byte in a few word moves, inline where a text is
// made (a BSTR from UTF-8, UTF-8 from a BSTR): almost every text a module shows is ASCII and
// short. Texts of 4 to 15 characters go in two pieces of the same size, from the start and from
// the end (eight characters each from 8 on, else four); pieces that overlap write the same units
// twice. The words are taken apart in memory order (little-endian).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform::text {

namespace ascii_words {

// The bits above 0x7F of each byte and of each 16-bit unit of a word.
inline constexpr std::uint64_t kByteHighBits = 0x8080808080808080u;
inline constexpr std::uint64_t kUnitHighBits = 0xFF80FF80FF80FF80u;
inline constexpr bool kWordsByByte = std::endian::native == std::endian::little;

// Four ASCII bytes (the low 32 bits) spread to four 16-bit units, and back.
inline std::uint64_t Widen(std::uint64_t bytes)
{
    bytes = (bytes | (bytes << 16)) & 0x0000FFFF0000FFFFu;
    return (bytes | (bytes << 8)) & 0x00FF00FF00FF00FFu;
}

inline std::uint32_t Narrow(std::uint64_t units)
{
    units = (units | (units >> 8)) & 0x0000FFFF0000FFFFu;
    return static_cast<std::uint32_t>(units | (units >> 16));
}

template <class Word>
Word At(const void* data, std::size_t byteOffset)
{
    Word word;
    std::memcpy(&word, static_cast<const unsigned char*>(data) + byteOffset, sizeof word);
    return word;
}

template <class Word>
void Put(void* out, std::size_t byteOffset, Word word)
{
    std::memcpy(static_cast<unsigned char*>(out) + byteOffset, &word, sizeof word);
}

}  // namespace ascii_words

// A text of 4 to 15 characters, all ASCII, copied whole into out (room for text.size()); false,
// with nothing written, for another length or a character past ASCII.
inline bool CopyShortAscii(std::string_view text, char16_t* out)
{
    using namespace ascii_words;
    const std::size_t size = text.size();
    if (!kWordsByByte || size < 4 || size >= 16) return false;
    const char* data = text.data();
    if (size >= 8) {
        const auto first = At<std::uint64_t>(data, 0);
        const auto last = At<std::uint64_t>(data, size - 8);
        if (((first | last) & kByteHighBits) != 0) return false;
        Put(out, 0, Widen(first & 0xFFFFFFFFu));
        Put(out, 8, Widen(first >> 32));
        Put(out, 2 * (size - 8), Widen(last & 0xFFFFFFFFu));
        Put(out, 2 * (size - 4), Widen(last >> 32));
        return true;
    }
    const auto first = At<std::uint32_t>(data, 0);
    const auto last = At<std::uint32_t>(data, size - 4);
    if (((first | last) & 0x80808080u) != 0) return false;
    Put(out, 0, Widen(first));
    Put(out, 2 * (size - 4), Widen(last));
    return true;
}

inline bool CopyShortAscii(std::u16string_view text, char* out)
{
    using namespace ascii_words;
    const std::size_t size = text.size();
    if (!kWordsByByte || size < 4 || size >= 16) return false;
    const char16_t* data = text.data();
    if (size >= 8) {
        const auto first = At<std::uint64_t>(data, 0);
        const auto second = At<std::uint64_t>(data, 8);
        const auto third = At<std::uint64_t>(data, 2 * (size - 8));
        const auto last = At<std::uint64_t>(data, 2 * (size - 4));
        if (((first | second | third | last) & kUnitHighBits) != 0) return false;
        Put(out, 0, Narrow(first));
        Put(out, 4, Narrow(second));
        Put(out, size - 8, Narrow(third));
        Put(out, size - 4, Narrow(last));
        return true;
    }
    const auto first = At<std::uint64_t>(data, 0);
    const auto last = At<std::uint64_t>(data, 2 * (size - 4));
    if (((first | last) & kUnitHighBits) != 0) return false;
    Put(out, 0, Narrow(first));
    Put(out, size - 4, Narrow(last));
    return true;
}

// A text of fewer than 16 characters, all ASCII, copied whole into out; false, with nothing
// written, for a longer text or a character past ASCII.
inline bool CopyWholeShortAscii(std::string_view text, char16_t* out)
{
    if (text.size() >= 4) return CopyShortAscii(text, out);
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<unsigned char>(text[i]);
    return true;
}

}  // namespace platform::text
