#include "common/modulecore/testing/fuzz/stream_input.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "host/objects/host_object.h"

namespace fuzzing {
namespace {

enum Tag : std::uint8_t {
    kLong,
    kSmallLong,
    kDouble,
    kTableDouble,
    kUtf8String,
    kUtf16String,
    kFault,
    kTableLong,
    kTagCount
};

using Limits = std::numeric_limits<double>;

// Values at the edges of what readers test: signs, zero and near zero, NaN with and without a
// payload, infinities, denormals and the range ends.
constexpr double kTableDoubles[] = {
    0.0,  -0.0, 1.0,   -1.0,  0.5, 2.0, 6.5, 1e-13, -1e-13, 1e300, Limits::quiet_NaN(),
    std::bit_cast<double>(std::uint64_t{0xFFF4000000000001}), Limits::infinity(), -Limits::infinity(),
    Limits::denorm_min(), Limits::max(), Limits::lowest()};

constexpr LONG kTableLongs[] = {0, 1, -1, 2, 3, 7, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(),
                                std::numeric_limits<SHORT>::min(), std::numeric_limits<SHORT>::max(), 65535, 65536};

constexpr int kStreamSlots = host::DataStream::SlotGetEndOfDoubles - host::DataStream::SlotReset + 1;
constexpr int kFaultCalls = 16;

std::u16string TakeUtf16(FuzzBytes& bytes)
{
    std::u16string text(bytes.Byte(), u'\0');
    for (char16_t& unit : text) unit = bytes.Take<char16_t>();
    return text;
}

std::u16string Utf16Of(std::string_view utf8)
{
    platform::BStr text(utf8);
    return std::u16string(text.Get(), text.Length());
}

void Decode(Tag tag, FuzzBytes& bytes, StreamInput& input)
{
    switch (tag) {
    case kLong: input.longs.push_back(bytes.Take<LONG>()); break;
    case kSmallLong: input.longs.push_back(bytes.Take<std::int8_t>()); break;
    case kDouble: input.doubles.push_back(bytes.Take<double>()); break;
    case kTableDouble: input.doubles.push_back(bytes.Pick(kTableDoubles)); break;
    case kUtf8String: input.strings.push_back(Utf16Of(bytes.Bytes(bytes.Byte()))); break;
    case kUtf16String: input.strings.push_back(TakeUtf16(bytes)); break;
    case kFault: {
        const int slot = host::DataStream::SlotReset + bytes.Byte() % kStreamSlots;
        input.faults.push_back({slot, bytes.Byte() % kFaultCalls});
        break;
    }
    default: input.longs.push_back(bytes.Pick(kTableLongs)); break;
    }
}

void Append(std::vector<std::uint8_t>& out, Tag tag, const void* data, std::size_t size)
{
    out.push_back(tag);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), begin, begin + size);
}

}  // namespace

StreamInput DecodeStreamInput(FuzzBytes& bytes)
{
    StreamInput input;
    while (!bytes.Empty()) Decode(static_cast<Tag>(bytes.Byte() % kTagCount), bytes, input);
    return input;
}

platform::ComPtr<host::DataStream> StreamOf(const StreamInput& input)
{
    // The stream answers its failures through its call log, which takes most of a run's time:
    // only a stream with failures keeps one, and the streams made after it none.
    host::CallLog::SetLoggingByDefault(!input.faults.empty());
    platform::ComPtr<host::DataStream> stream = host::MakeHostObject<host::DataStream>();
    host::CallLog::SetLoggingByDefault(false);
    for (LONG value : input.longs) stream->WriteLong(value);
    for (double value : input.doubles) stream->WriteDouble(value);
    for (const std::u16string& text : input.strings) {
        platform::BStr written;
        written.Attach(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
        stream->WriteString(written.Get());
    }
    stream->Log().Clear();
    for (const StreamFault& fault : input.faults) stream->Log().FailCall(fault.slot, fault.nth, E_FAIL);
    return stream;
}

std::string Utf8Of(const std::u16string& text)
{
    platform::BStr copy;
    copy.Attach(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    return copy.ToUtf8();
}

StreamContents LeadingContents(const StreamInput& input, std::size_t longs, std::size_t doubles,
                               std::size_t strings)
{
    StreamContents leading;
    for (std::size_t i = 0; i < longs; ++i) leading.longs.push_back(input.longs.at(i));
    for (std::size_t i = 0; i < doubles; ++i) leading.doubleBits.push_back(hostexchange::Bits(input.doubles.at(i)));
    for (std::size_t i = 0; i < strings; ++i) leading.strings.push_back(Utf8Of(input.strings.at(i)));
    return leading;
}

StreamContents ContentsOf(HostDataStream* stream)
{
    hostexchange::Channels channels = hostexchange::ContentsOf(stream);
    return {std::move(channels.longs), hostexchange::Bits(channels.doubles), std::move(channels.strings)};
}

std::vector<std::uint8_t> EncodeStreamInput(const hostexchange::Channels& channels)
{
    std::vector<std::uint8_t> out;
    for (LONG value : channels.longs) {
        const auto small = static_cast<std::int8_t>(value);
        if (small == value) Append(out, kSmallLong, &small, sizeof small);
        else Append(out, kLong, &value, sizeof value);
    }
    for (double value : channels.doubles) Append(out, kDouble, &value, sizeof value);
    for (const std::string& text : channels.strings) {
        if (text.size() > std::numeric_limits<std::uint8_t>::max()) throw std::length_error("string of a seed");
        const auto length = static_cast<std::uint8_t>(text.size());
        Append(out, kUtf8String, &length, sizeof length);
        out.insert(out.end(), text.begin(), text.end());
    }
    return out;
}

}  // namespace fuzzing
