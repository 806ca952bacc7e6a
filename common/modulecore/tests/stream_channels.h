// Helpers of the tests of records in a host data stream: stream contents by channel.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace hostexchange {

struct Channels {
    std::vector<LONG> longs;
    std::vector<double> doubles;
    std::vector<std::string> strings;
};

template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> joined;
    for (const std::vector<T>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

inline std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Bit patterns, so that NaN payloads and the sign of zero count.
inline std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (double value : values) bits.push_back(Bits(value));
    return bits;
}

// A host stream holding these channel contents, its call log cleared.
inline platform::ComPtr<host::DataStream> StreamWith(const Channels& contents)
{
    platform::ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
    for (LONG value : contents.longs) stream->WriteLong(value);
    for (double value : contents.doubles) stream->WriteDouble(value);
    for (const std::string& text : contents.strings) {
        platform::BStr written(text);
        stream->WriteString(written.Get());
    }
    stream->Log().Clear();
    return stream;
}

// Everything a stream holds, read from the start of each channel.
inline Channels ContentsOf(HostDataStream* stream)
{
    Channels contents;
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_LONGS, &count);
    stream->Seek(STREAM_CHANNEL_LONGS, 0);
    contents.longs.resize(static_cast<std::size_t>(count));
    for (LONG& value : contents.longs) stream->ReadLong(&value);
    stream->GetCount(STREAM_CHANNEL_DOUBLES, &count);
    stream->Seek(STREAM_CHANNEL_DOUBLES, 0);
    contents.doubles.resize(static_cast<std::size_t>(count));
    for (double& value : contents.doubles) stream->ReadDouble(&value);
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    stream->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG i = 0; i < count; ++i) {
        platform::BStr text;
        stream->ReadString(text.Out());
        contents.strings.push_back(text.ToUtf8());
    }
    return contents;
}

// The calls of a log by slot, each run of one slot as (slot, count): the order in which a writer
// or a reader walks the channels.
inline std::vector<std::pair<int, int>> CallRuns(const std::vector<host::Call>& calls)
{
    std::vector<std::pair<int, int>> runs;
    for (const host::Call& call : calls) {
        if (!runs.empty() && runs.back().first == call.slot) ++runs.back().second;
        else runs.emplace_back(call.slot, 1);
    }
    return runs;
}

// The record that read (stream, record) makes of a stream holding these contents; read is to
// answer 1.
template <class Record, class Reader>
Record ReadFromChannels(const Channels& contents, Reader read)
{
    Record record;
    auto stream = StreamWith(contents);
    EXPECT_EQ(read(stream.Get(), record), 1);
    return record;
}

// What write (record, stream) puts into a new host stream; write is to answer 1.
template <class Record, class Writer>
Channels WrittenBy(const Record& record, Writer write)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(write(record, stream.Get()), 1);
    return ContentsOf(stream.Get());
}

}  // namespace hostexchange
