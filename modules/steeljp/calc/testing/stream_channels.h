// What a host data stream holds, channel by channel, for the results-record tests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace steeljp::testing {

struct StreamChannels {
    std::vector<LONG> longs;
    std::vector<std::uint64_t> doubleBits;  // bit patterns: NaN payloads and -0.0 count
    std::vector<std::string> strings;

    bool operator==(const StreamChannels&) const = default;
};

inline platform::ComPtr<host::DataStream> NewStream()
{
    return host::CreateHostObject<host::DataStream>();
}

// Everything the stream holds, from the start of each channel.
inline StreamChannels ChannelsOf(HostDataStream* stream)
{
    StreamChannels contents;
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_LONGS, &count);
    stream->Seek(STREAM_CHANNEL_LONGS, 0);
    for (LONG i = 0; i < count; ++i) {
        LONG value = 0;
        stream->ReadLong(&value);
        contents.longs.push_back(value);
    }
    stream->GetCount(STREAM_CHANNEL_DOUBLES, &count);
    stream->Seek(STREAM_CHANNEL_DOUBLES, 0);
    for (LONG i = 0; i < count; ++i) {
        double value = 0.0;
        stream->ReadDouble(&value);
        contents.doubleBits.push_back(std::bit_cast<std::uint64_t>(value));
    }
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    stream->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        platform::BStr text;
        stream->ReadString(text.Out());
        contents.strings.push_back(text.ToUtf8());
    }
    return contents;
}

// A stream holding these contents.
inline platform::ComPtr<host::DataStream> StreamWith(const StreamChannels& contents)
{
    platform::ComPtr<host::DataStream> stream = NewStream();
    for (LONG value : contents.longs) stream->WriteLong(value);
    for (std::uint64_t bits : contents.doubleBits) stream->WriteDouble(std::bit_cast<double>(bits));
    for (const std::string& text : contents.strings) {
        platform::BStr written(text);
        stream->WriteString(written.Get());
    }
    stream->Log().Clear();
    return stream;
}

}  // namespace steeljp::testing
