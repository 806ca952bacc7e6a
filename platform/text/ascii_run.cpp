/*
 * Measures or copies the leading ASCII run of a text, in wide steps first and narrower ones for
 * the rest. The copying functions offer the text to CopyShortAscii, then go on by blocks of
 * sixteen, words of four and single characters, each stage starting where the one before stopped.
 * A wide step that meets a character past 0x7F writes nothing and leaves the exact end of the run
 * to the single steps.
 */
#include "platform/text/ascii_run.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/text/ascii_short.h"

namespace platform::text {
namespace {

// highBits must fit Char, as one mask tests eight bytes or four units. The mask is the same for
// each character in the word, so byte order does not matter here. Ten bytes take one word and two
// single steps.
template <class Char>
std::size_t Prefix(const Char* data, std::size_t size, std::uint64_t highBits)
{
    constexpr std::size_t kPerWord = sizeof(std::uint64_t) / sizeof(Char);
    std::size_t pos = 0;
    for (; pos + kPerWord <= size; pos += kPerWord) {
        std::uint64_t word = 0;
        // Copied out because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, data + pos, sizeof word);
        if ((word & highBits) != 0) break;
    }
    while (pos < size && static_cast<std::uint32_t>(data[pos]) < 0x80) ++pos;
    return pos;
}

#if defined(__SSE2__)
// Sixteen characters at a time while copy (false for a block not all ASCII, copying nothing)
// copies them; a part block left is the last sixteen, over the end of the block before. Answers
// where copying stopped.
template <class CopyBlock>
std::size_t CopyByBlocks(std::size_t size, CopyBlock copy)
{
    std::size_t pos = 0;
    for (; pos + 16 <= size; pos += 16)
        if (!copy(pos)) return pos;
    // For 20 characters the blocks start at 0 and 4, so 4 to 15 are written twice with the same
    // values. If the last block is refused, pos stays at 16 and the caller continues there.
    if (pos < size && size >= 16 && copy(size - 16)) return size;
    return pos;
}

std::size_t CopyAsciiBlocks(const unsigned char* data, std::size_t size, char16_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    return CopyByBlocks(size, [&](std::size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        // The mask collects the top bit of each byte, which is set just for values past 0x7F.
        if (_mm_movemask_epi8(bytes) != 0) return false;
        // Interleaving with zero puts a zero byte above each character, making 16-bit units: the
        // low eight here, the high eight next.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(bytes, zero));
        return true;
    });
}

std::size_t CopyAsciiBlocks(const char16_t* data, std::size_t size, char* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    return CopyByBlocks(size, [&](std::size_t at) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 8));
        const __m128i beyond = _mm_and_si128(_mm_or_si128(low, high), nonAscii);
        // A lane without high bits compares as all ones, so the mask is 0xFFFF only when both
        // halves are ASCII.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, zero)) != 0xFFFF) return false;
        // This pack saturates, but units below 0x80 pass through it unchanged.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(low, high));
        return true;
    });
}
#else
// Without SSE2 the word loops copy the whole run.
template <class From, class To>
std::size_t CopyAsciiBlocks(const From*, std::size_t, To*)
{
    return 0;
}
#endif

}  // namespace

std::size_t CopyAsciiPrefix(std::string_view text, char16_t* out)
{
    if (CopyShortAscii(text, out)) return text.size();
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t pos = CopyAsciiBlocks(data, text.size(), out);
    // On a big-endian host this loop is skipped, since Widen relies on little-endian order, and
    // the byte loop below does its work.
    for (; ascii_words::kWordsByByte && pos + 4 <= text.size(); pos += 4) {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, data + pos, sizeof bytes);
        if ((bytes & 0x80808080u) != 0) break;
        // "ABCD" is loaded as 0x44434241 and becomes 0x0044004300420041.
        const std::uint64_t units = ascii_words::Widen(bytes);
        std::memcpy(out + pos, &units, sizeof units);
    }
    for (; pos < text.size() && data[pos] < 0x80; ++pos) out[pos] = data[pos];
    return pos;
}

std::size_t CopyAsciiPrefix(std::u16string_view text, char* out)
{
    if (CopyShortAscii(text, out)) return text.size();
    std::size_t pos = CopyAsciiBlocks(text.data(), text.size(), out);
    for (; ascii_words::kWordsByByte && pos + 4 <= text.size(); pos += 4) {
        std::uint64_t units = 0;
        std::memcpy(&units, text.data() + pos, sizeof units);
        if ((units & ascii_words::kUnitHighBits) != 0) break;
        const std::uint32_t bytes = ascii_words::Narrow(units);
        std::memcpy(out + pos, &bytes, sizeof bytes);
    }
    for (; pos < text.size() && text[pos] < 0x80; ++pos) out[pos] = static_cast<char>(text[pos]);
    return pos;
}

std::size_t AsciiPrefix(std::string_view text)
{
    // Compared as unsigned: a char past 0x7F is negative.
    return Prefix(reinterpret_cast<const unsigned char*>(text.data()), text.size(), ascii_words::kByteHighBits);
}

std::size_t AsciiPrefix(std::u16string_view text) { return Prefix(text.data(), text.size(), ascii_words::kUnitHighBits); }

}  // namespace platform::text
