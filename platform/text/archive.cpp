/*
 * Turns numbers into little-endian bytes and back over a byte buffer in memory, and exchanges
 * strings as a length followed by their bytes. The shift operators convert through the helpers
 * here and pass the bytes to Write or Read, which append to the buffer or move the read position.
 * Both share good_, which is never set back to true, so one failure makes the later calls fail
 * too.
 */
#include "platform/text/archive.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/text/archive_exchange.h"

namespace {

// Takes the low byte first by shifting, so the result does not depend on the byte order of the
// host: 0x1234 gives 34, then 12.
template <class Unsigned>
std::array<BYTE, sizeof(Unsigned)> ToLittleEndian(Unsigned value)
{
    std::array<BYTE, sizeof(Unsigned)> bytes{};
    for (BYTE& byte : bytes) {
        byte = static_cast<BYTE>(value & 0xFFu);
        value = static_cast<Unsigned>(value >> 8);
    }
    return bytes;
}

template <class Unsigned>
Unsigned FromLittleEndian(const std::array<BYTE, sizeof(Unsigned)>& bytes)
{
    Unsigned value = 0;
    // Goes from the last byte to the first, with the decrement inside the test because an unsigned
    // index cannot pass below zero. Bytes 34 12 build 0x12, then 0x1234.
    for (std::size_t i = bytes.size(); i-- > 0;) value = static_cast<Unsigned>((value << 8) | bytes[i]);
    return value;
}

// Reads one value of N bytes; zero when the archive failed before or during the read.
template <class Unsigned>
Unsigned ReadLittleEndian(CArchive& archive)
{
    std::array<BYTE, sizeof(Unsigned)> bytes{};
    archive.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return archive.IsGood() ? FromLittleEndian<Unsigned>(bytes) : Unsigned{0};
}

}  // namespace

CArchive::CArchive() : mode_(store) {}

CArchive::CArchive(std::span<const BYTE> bytes) : mode_(load), bytes_(bytes.begin(), bytes.end()) {}

CArchive& CArchive::operator<<(SHORT value)
{
    // Goes through the unsigned type so that a negative value travels as its two's complement
    // bits: -2 is stored as FE FF.
    const auto bytes = ToLittleEndian(static_cast<std::uint16_t>(value));
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

CArchive& CArchive::operator<<(LONG value)
{
    const auto bytes = ToLittleEndian(static_cast<std::uint32_t>(value));
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

CArchive& CArchive::operator<<(double value)
{
    const auto bytes = ToLittleEndian(std::bit_cast<std::uint64_t>(value));
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

CArchive& CArchive::operator>>(SHORT& value)
{
    value = static_cast<SHORT>(ReadLittleEndian<std::uint16_t>(*this));
    return *this;
}

CArchive& CArchive::operator>>(LONG& value)
{
    value = static_cast<LONG>(ReadLittleEndian<std::uint32_t>(*this));
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    value = std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(*this));
    return *this;
}

void CArchive::Write(const void* data, UINT count)
{
    if (!good_ || !IsStoring() || (count > 0 && !data)) {
        good_ = false;
        return;
    }
    const auto* first = static_cast<const BYTE*>(data);
    bytes_.insert(bytes_.end(), first, first + count);
}

UINT CArchive::Read(void* data, UINT count)
{
    if (!good_ || !IsLoading() || (count > 0 && !data)) {
        good_ = false;
        return 0;
    }
    // With 3 bytes left, a request for 4 copies 3, moves to the end and fails the archive.
    const auto copied = static_cast<UINT>(std::min<std::size_t>(count, Remaining()));
    // The test keeps a null pointer with a zero count away from memcpy, which does not allow null
    // even for no bytes.
    if (copied > 0) std::memcpy(data, bytes_.data() + position_, copied);
    position_ += copied;
    if (copied < count) good_ = false;
    return copied;
}

void Exchange(CArchive& archive, std::string& text)
{
    LONG length = static_cast<LONG>(text.size());
    Exchange(archive, length);
    if (archive.IsStoring()) {
        archive.Write(text.data(), static_cast<UINT>(text.size()));
        return;
    }
    // Read in pieces, so that a length beyond the data allocates no more than the data.
    text.clear();
    char piece[256];
    // A length of 600 is read as 256, 256 and 88. A negative length, or the 0 of a failed read,
    // leaves the text empty; after a short read the bytes that did arrive stay in it.
    for (LONG left = length; left > 0 && archive.IsGood();) {
        const UINT count = static_cast<UINT>(std::min<LONG>(left, sizeof piece));
        text.append(piece, archive.Read(piece, count));
        left -= static_cast<LONG>(count);
    }
}
