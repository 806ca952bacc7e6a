/*
 * Moves whole channels between a host data stream and vectors, stopping at the first failed call
 * and answering its HRESULT. Both readers share one template and differ only in channel and read
 * call.
 */
#include "host/objects/stream_channel.h"

namespace host {
namespace {

template <class T, class Read>
HRESULT ReadChannel(HostDataStream* stream, LONG channel, std::vector<T>& values, const Read& read)
{
    LONG count = 0;
    HRESULT hr = stream->GetCount(channel, &count);
    // The reads take no index and go on from the read position, so it must be set to 0 first.
    if (SUCCEEDED(hr)) hr = stream->Seek(channel, 0);
    for (LONG i = 0; SUCCEEDED(hr) && i < count; ++i) {
        T value{};
        hr = read(&value);
        // Values read before a failure stay in the vector.
        if (SUCCEEDED(hr)) values.push_back(value);
    }
    return hr;
}

}  // namespace

HRESULT ReadLongs(HostDataStream* stream, std::vector<LONG>& values)
{
    return ReadChannel(stream, STREAM_CHANNEL_LONGS, values, [stream](LONG* value) { return stream->ReadLong(value); });
}

HRESULT ReadDoubles(HostDataStream* stream, std::vector<double>& values)
{
    return ReadChannel(stream, STREAM_CHANNEL_DOUBLES, values,
                       [stream](double* value) { return stream->ReadDouble(value); });
}

HRESULT WriteValues(HostDataStream* stream, const StreamValues& values)
{
    HRESULT hr = S_OK;
    for (LONG value : values.longs)
        if (SUCCEEDED(hr)) hr = stream->WriteLong(value);
    // A failed long also keeps every double from being written.
    for (double value : values.doubles)
        if (SUCCEEDED(hr)) hr = stream->WriteDouble(value);
    return hr;
}

}  // namespace host
