#include "platform/text/ascii_run.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::text {
namespace {

// The high bit of each byte, and the bits above 0x7F of each 16-bit unit, of a 64-bit word.
constexpr std::uint64_t kByteHighBits = 0x8080808080808080u;
constexpr std::uint64_t kUnitHighBits = 0xFF80FF80FF80FF80u;

template <class Char>
std::size_t Prefix(const Char* data, std::size_t size, std::uint64_t highBits)
{
    constexpr std::size_t kPerWord = sizeof(std::uint64_t) / sizeof(Char);
    std::size_t pos = 0;
    for (; pos + kPerWord <= size; pos += kPerWord) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + pos, sizeof word);
        if ((word & highBits) != 0) break;
    }
    while (pos < size && static_cast<std::uint32_t>(data[pos]) < 0x80) ++pos;
    return pos;
}

// Words are taken apart in memory order.
constexpr bool kWordsByByte = std::endian::native == std::endian::little;

// Four ASCII bytes (the low 32 bits) spread to four 16-bit units, and back.
std::uint64_t Widen(std::uint64_t bytes)
{
    bytes = (bytes | (bytes << 16)) & 0x0000FFFF0000FFFFu;
    return (bytes | (bytes << 8)) & 0x00FF00FF00FF00FFu;
}

std::uint32_t Narrow(std::uint64_t units)
{
    units = (units | (units >> 8)) & 0x0000FFFF0000FFFFu;
    return static_cast<std::uint32_t>(units | (units >> 16));
}

// Sixteen characters at a time while all of them are ASCII; answers where that stopped.
std::size_t CopyAsciiBlocks(const unsigned char* data, std::size_t size, char16_t* out)
{
    std::size_t pos = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; pos + 16 <= size; pos += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        if (_mm_movemask_epi8(bytes) != 0) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + pos), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + pos + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#else
    (void)data, (void)size, (void)out;
#endif
    return pos;
}

std::size_t CopyAsciiBlocks(const char16_t* data, std::size_t size, char* out)
{
    std::size_t pos = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; pos + 16 <= size; pos += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 8));
        const __m128i beyond = _mm_and_si128(_mm_or_si128(low, high), nonAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, zero)) != 0xFFFF) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + pos), _mm_packus_epi16(low, high));
    }
#else
    (void)data, (void)size, (void)out;
#endif
    return pos;
}

// A whole text of 4 to 15 characters copied in two pieces of the same size, from its start and
// from its end (eight characters each from 8 on, else four): pieces that overlap write the same
// units twice. False, with nothing written, when a character is past ASCII.
constexpr std::size_t kShortFrom = 4;
constexpr std::size_t kShortBelow = 16;

template <class Word>
Word WordAt(const void* data, std::size_t byteOffset)
{
    Word word;
    std::memcpy(&word, static_cast<const unsigned char*>(data) + byteOffset, sizeof word);
    return word;
}

template <class Word>
void PutWord(void* out, std::size_t byteOffset, Word word)
{
    std::memcpy(static_cast<unsigned char*>(out) + byteOffset, &word, sizeof word);
}

bool CopyShortAscii(const unsigned char* data, std::size_t size, char16_t* out)
{
    if (size >= 8) {
        const auto first = WordAt<std::uint64_t>(data, 0);
        const auto last = WordAt<std::uint64_t>(data, size - 8);
        if (((first | last) & kByteHighBits) != 0) return false;
        PutWord(out, 0, Widen(first & 0xFFFFFFFFu));
        PutWord(out, 8, Widen(first >> 32));
        PutWord(out, 2 * (size - 8), Widen(last & 0xFFFFFFFFu));
        PutWord(out, 2 * (size - 4), Widen(last >> 32));
        return true;
    }
    const auto first = WordAt<std::uint32_t>(data, 0);
    const auto last = WordAt<std::uint32_t>(data, size - 4);
    if (((first | last) & 0x80808080u) != 0) return false;
    PutWord(out, 0, Widen(first));
    PutWord(out, 2 * (size - 4), Widen(last));
    return true;
}

bool CopyShortAscii(const char16_t* data, std::size_t size, char* out)
{
    if (size >= 8) {
        const auto first = WordAt<std::uint64_t>(data, 0);
        const auto second = WordAt<std::uint64_t>(data, 8);
        const auto third = WordAt<std::uint64_t>(data, 2 * (size - 8));
        const auto last = WordAt<std::uint64_t>(data, 2 * (size - 4));
        if (((first | second | third | last) & kUnitHighBits) != 0) return false;
        PutWord(out, 0, Narrow(first));
        PutWord(out, 4, Narrow(second));
        PutWord(out, size - 8, Narrow(third));
        PutWord(out, size - 4, Narrow(last));
        return true;
    }
    const auto first = WordAt<std::uint64_t>(data, 0);
    const auto last = WordAt<std::uint64_t>(data, 2 * (size - 4));
    if (((first | last) & kUnitHighBits) != 0) return false;
    PutWord(out, 0, Narrow(first));
    PutWord(out, size - 4, Narrow(last));
    return true;
}

bool IsShort(std::size_t size) { return kWordsByByte && size >= kShortFrom && size < kShortBelow; }

}  // namespace

std::size_t CopyAsciiPrefix(std::string_view text, char16_t* out)
{
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    if (IsShort(text.size()) && CopyShortAscii(data, text.size(), out)) return text.size();
    std::size_t pos = CopyAsciiBlocks(data, text.size(), out);
    for (; kWordsByByte && pos + 4 <= text.size(); pos += 4) {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, data + pos, sizeof bytes);
        if ((bytes & 0x80808080u) != 0) break;
        const std::uint64_t units = Widen(bytes);
        std::memcpy(out + pos, &units, sizeof units);
    }
    for (; pos < text.size() && data[pos] < 0x80; ++pos) out[pos] = data[pos];
    return pos;
}

std::size_t CopyAsciiPrefix(std::u16string_view text, char* out)
{
    if (IsShort(text.size()) && CopyShortAscii(text.data(), text.size(), out)) return text.size();
    std::size_t pos = CopyAsciiBlocks(text.data(), text.size(), out);
    for (; kWordsByByte && pos + 4 <= text.size(); pos += 4) {
        std::uint64_t units = 0;
        std::memcpy(&units, text.data() + pos, sizeof units);
        if ((units & kUnitHighBits) != 0) break;
        const std::uint32_t bytes = Narrow(units);
        std::memcpy(out + pos, &bytes, sizeof bytes);
    }
    for (; pos < text.size() && text[pos] < 0x80; ++pos) out[pos] = static_cast<char>(text[pos]);
    return pos;
}

std::size_t AsciiPrefix(std::string_view text)
{
    // Compared as unsigned: a char past 0x7F is negative.
    return Prefix(reinterpret_cast<const unsigned char*>(text.data()), text.size(), kByteHighBits);
}

std::size_t AsciiPrefix(std::u16string_view text) { return Prefix(text.data(), text.size(), kUnitHighBits); }

}  // namespace platform::text
