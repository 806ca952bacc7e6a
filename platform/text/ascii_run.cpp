#include "platform/text/ascii_run.h"

#include <cstdint>
#include <cstring>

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

}  // namespace

std::size_t AsciiPrefix(std::string_view text)
{
    // Compared as unsigned: a char past 0x7F is negative.
    return Prefix(reinterpret_cast<const unsigned char*>(text.data()), text.size(), kByteHighBits);
}

std::size_t AsciiPrefix(std::u16string_view text) { return Prefix(text.data(), text.size(), kUnitHighBits); }

}  // namespace platform::text
