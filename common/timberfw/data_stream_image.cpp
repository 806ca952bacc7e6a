#include "common/timberfw/data_stream_image.h"

#include <string>
#include <type_traits>
#include <utility>

#include "common/modulecore/data_stream_io.h"

namespace timberfw {
namespace {

using modulecore::StreamReader;
using modulecore::StreamStart;

// Reads the channel's count of values into list; false at the first failed call.
template <class List>
bool AppendChannel(HostDataStream* stream, LONG channel, List& list)
{
    LONG count = 0;
    if (FAILED(stream->GetCount(channel, &count))) return false;
    StreamReader reader(stream, StreamStart::kCurrentPosition);
    for (LONG i = 0; i < count; ++i) {
        typename List::value_type value{};
        if constexpr (std::is_same_v<decltype(value), LONG>) reader.Long(value);
        else if constexpr (std::is_same_v<decltype(value), double>) reader.Double(value);
        else reader.String(value);
        if (!reader.ok()) return false;
        list.push_back(std::move(value));
    }
    return true;
}

}  // namespace

bool AppendStreamImage(HostDataStream* stream, DataStreamImage& image)
{
    const bool longs = AppendChannel(stream, STREAM_CHANNEL_LONGS, image.Longs);
    const bool doubles = AppendChannel(stream, STREAM_CHANNEL_DOUBLES, image.Doubles);
    const bool strings = AppendChannel(stream, STREAM_CHANNEL_STRINGS, image.Strings);
    return longs && doubles && strings;
}

bool WriteStreamImage(const DataStreamImage& image, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream, StreamStart::kCurrentPosition);
    for (LONG value : image.Longs) writer.Long(value);
    for (double value : image.Doubles) writer.Double(value);
    for (const std::string& value : image.Strings) writer.String(value);
    return writer.ok();
}

}  // namespace timberfw
