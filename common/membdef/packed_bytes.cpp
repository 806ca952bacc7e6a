/*
 * Turns longs, doubles and texts into little-endian bytes and back by shifting words, so the byte
 * order of the machine plays no part. The Append functions grow a vector at its end. A
 * PackedReader walks a span with the single offset at_, which moves only after a check of the
 * bytes left.
 */
#include "common/membdef/packed_bytes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace membdef {

namespace {

std::uint32_t FromLittleEndian(const BYTE* bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void AppendWord(std::vector<BYTE>& block, std::uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<BYTE>(word >> shift));
}

}  // namespace

bool PackedReader::Bytes(std::size_t size, BYTE* out)
{
    if (Left() < size) return false;
    std::memcpy(out, block_.data() + at_, size);
    at_ += size;
    return true;
}

bool PackedReader::Long(LONG& value)
{
    BYTE bytes[4];
    if (!Bytes(sizeof bytes, bytes)) return false;
    value = static_cast<LONG>(FromLittleEndian(bytes));
    return true;
}

bool PackedReader::Double(double& value)
{
    BYTE bytes[8];
    if (!Bytes(sizeof bytes, bytes)) return false;
    // The low half comes first: 2.5 is 0x4004000000000000, so the first word is 0 and the second
    // 0x40040000.
    const std::uint64_t bits = std::uint64_t{FromLittleEndian(bytes)} | std::uint64_t{FromLittleEndian(bytes + 4)} << 32;
    value = std::bit_cast<double>(bits);
    return true;
}

bool PackedReader::Text(std::size_t length, std::string& text)
{
    if (Left() < length) return false;
    text.assign(reinterpret_cast<const char*>(block_.data() + at_), length);
    at_ += length;
    return true;
}

bool PackedReader::Count(std::size_t itemSize, std::size_t& count)
{
    LONG read = 0;
    if (!Long(read)) return false;
    count = read < 0 ? 0 : static_cast<std::size_t>(read);
    // Dividing avoids a product that a huge count could overflow. With 12 bytes left and items of
    // 8, 12 / 8 gives 1, so a count of 2 fails. The offset is then already past the count, and
    // itemSize must not be 0.
    return count <= Left() / itemSize;
}

void AppendLong(std::vector<BYTE>& block, LONG value)
{
    AppendWord(block, static_cast<std::uint32_t>(value));
}

void AppendDouble(std::vector<BYTE>& block, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    AppendWord(block, static_cast<std::uint32_t>(bits));
    AppendWord(block, static_cast<std::uint32_t>(bits >> 32));
}

void AppendText(std::vector<BYTE>& block, const std::string& text)
{
    AppendLong(block, static_cast<LONG>(text.size()));
    block.insert(block.end(), text.begin(), text.end());
}

}  // namespace membdef
