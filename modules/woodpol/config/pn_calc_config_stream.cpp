/*
 * Copies the three channels of the host's stream to and from the record's lists, with one template
 * for reading and one for writing that take the call for each value type as a lambda. A read fills
 * local lists and moves them into the record only when all three are complete. A write goes
 * straight to the stream, so a failure can leave it partly written.
 */
#include "modules/woodpol/config/pn_calc_config_stream.h"

#include <algorithm>
#include <utility>

#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"

namespace woodpol {
namespace {

// The values of one channel, read one by one: nothing is sized by the count before the values
// are there.
template <class Value, class ReadOne>
bool ReadChannel(HostDataStream* stream, LONG channel, std::vector<Value>& values, ReadOne readOne)
{
    LONG count = 0;
    if (FAILED(stream->GetCount(channel, &count))) return false;
    for (LONG i = 0; i < count; ++i) {
        Value value{};
        if (!readOne(value)) return false;
        values.push_back(std::move(value));
    }
    return true;
}

// all_of stops at the first false, which is what ends a list at its failed write; an empty list
// counts as written.
template <class Value, class WriteOne>
bool WriteChannel(const std::vector<Value>& values, WriteOne writeOne)
{
    return std::ranges::all_of(values, writeOne);
}

}  // namespace

int ReadConfigStream(HostDataStream* stream, CalcConfigRecord& record)
{
    // The temporary reader is made for its effect on the stream: it takes the channels back to
    // their start, so the direct reads below begin at the first value wherever the stream stood.
    if (!stream || !modulecore::StreamReader(stream).ok()) return 0;
    std::vector<LONG> longs;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    auto readLong = [stream](LONG& value) { return SUCCEEDED(stream->ReadLong(&value)); };
    auto readDouble = [stream](double& value) { return SUCCEEDED(stream->ReadDouble(&value)); };
    auto readText = [stream](std::string& value) {
        platform::BStr text;
        if (FAILED(stream->ReadString(text.Out()))) return false;
        value = text.ToUtf8();
        return true;
    };
    const bool read = ReadChannel(stream, STREAM_CHANNEL_LONGS, longs, readLong) &&
                      ReadChannel(stream, STREAM_CHANNEL_DOUBLES, doubles, readDouble) &&
                      ReadChannel(stream, STREAM_CHANNEL_STRINGS, texts, readText);
    if (!read) return 0;
    record.StreamLongs = std::move(longs);
    record.StreamDoubles = std::move(doubles);
    record.StreamTexts = std::move(texts);
    return 1;
}

bool WriteConfigStream(const CalcConfigRecord& record, HostDataStream* stream)
{
    if (!stream) return false;
    auto writeLong = [stream](LONG value) { return SUCCEEDED(stream->WriteLong(value)); };
    auto writeDouble = [stream](double value) { return SUCCEEDED(stream->WriteDouble(value)); };
    auto writeText = [stream](const std::string& value) {
        const platform::BStr text(value);
        return SUCCEEDED(stream->WriteString(text.Get()));
    };
    // Three separate results, because joining the calls with && would skip the later lists after a
    // failure. If the second of the longs 1, 2, 3 fails, the stream gets the long 1, then the
    // doubles and texts, and the answer is false.
    const bool longs = WriteChannel(record.StreamLongs, writeLong);
    const bool doubles = WriteChannel(record.StreamDoubles, writeDouble);
    const bool texts = WriteChannel(record.StreamTexts, writeText);
    return longs && doubles && texts;
}

}  // namespace woodpol
