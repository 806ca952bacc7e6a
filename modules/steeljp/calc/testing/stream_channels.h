// What a host data stream holds, channel by channel, for the results-record tests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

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
    hostexchange::Channels contents = hostexchange::ContentsOf(stream);
    return {std::move(contents.longs), hostexchange::Bits(contents.doubles), std::move(contents.strings)};
}

// A stream holding these contents.
inline platform::ComPtr<host::DataStream> StreamWith(const StreamChannels& contents)
{
    std::vector<double> doubles;
    for (std::uint64_t bits : contents.doubleBits) doubles.push_back(std::bit_cast<double>(bits));
    return hostexchange::StreamWith({contents.longs, doubles, contents.strings});
}

}  // namespace steeljp::testing
