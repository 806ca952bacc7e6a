/*
 * Moves one keyed value between a ParamValue and the host stream; the kind chooses the calls and
 * their order. SeekParamChannels has to come first, because the read and write functions carry on
 * from wherever the channels stand. The first failed call ends a transfer, so a failed write can
 * leave its earlier parts in the stream.
 */
#include "common/modulecore/param_key_stream.h"

#include <cmath>

#include "platform/com/bstr.h"

namespace modulecore {
namespace {

bool ReadLong(HostDataStream* stream, LONG& value)
{
    // The local takes the host's result, so a failed read leaves the caller's value as it was.
    LONG read = 0;
    if (FAILED(stream->ReadLong(&read))) return false;
    value = read;
    return true;
}

bool ReadFinite(HostDataStream* stream, double& value)
{
    double read = 0.0;
    if (FAILED(stream->ReadDouble(&read)) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool ReadCountedDoubles(HostDataStream* stream, ParamValue& value)
{
    LONG count = 0;
    if (!ReadLong(stream, count)) return false;
    value.list.clear();
    // No memory is reserved from count, since it comes from the host: a huge count costs nothing
    // until its doubles really arrive, and the first failed read ends the loop.
    for (LONG i = 0; i < count; ++i) {
        double element = 0.0;
        if (!ReadFinite(stream, element)) return false;
        value.list.push_back(element);
    }
    // A count of 2 is followed by two doubles and the long. After a count of 0 no long is
    // requested and asLong keeps its former value.
    return value.list.empty() || ReadLong(stream, value.asLong);
}

bool WriteCountedDoubles(HostDataStream* stream, const ParamValue& value)
{
    if (FAILED(stream->WriteLong(static_cast<LONG>(value.list.size())))) return false;
    for (double element : value.list)
        if (FAILED(stream->WriteDouble(element))) return false;
    return value.list.empty() || SUCCEEDED(stream->WriteLong(value.asLong));
}

}  // namespace

bool SeekParamChannels(HostDataStream* stream)
{
    if (stream == nullptr) return false;
    for (LONG channel : {STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES, STREAM_CHANNEL_STRINGS})
        if (FAILED(stream->Seek(channel, 0))) return false;
    return true;
}

bool ReadParamValue(HostDataStream* stream, ParamValueKind kind, ParamValue& value)
{
    switch (kind) {
    case ParamValueKind::Long: return ReadLong(stream, value.asLong);
    case ParamValueKind::Double: return ReadFinite(stream, value.asDouble);
    case ParamValueKind::DoubleThenLong: return ReadFinite(stream, value.asDouble) && ReadLong(stream, value.asLong);
    case ParamValueKind::CountedDoublesThenLong: return ReadCountedDoubles(stream, value);
    case ParamValueKind::None: return true;
    }
    // Reached only by a kind outside the enumerators, which counts as a failure.
    return false;
}

bool WriteParamValue(HostDataStream* stream, ParamValueKind kind, const ParamValue& value)
{
    switch (kind) {
    case ParamValueKind::Long: return SUCCEEDED(stream->WriteLong(value.asLong));
    case ParamValueKind::Double: return SUCCEEDED(stream->WriteDouble(value.asDouble));
    case ParamValueKind::DoubleThenLong:
        return SUCCEEDED(stream->WriteDouble(value.asDouble)) && SUCCEEDED(stream->WriteLong(value.asLong));
    case ParamValueKind::CountedDoublesThenLong: return WriteCountedDoubles(stream, value);
    case ParamValueKind::None: return true;
    }
    return false;
}

bool WriteParamName(HostDataStream* stream, const char* name)
{
    platform::BStr text(name);
    return SUCCEEDED(stream->WriteString(text.Get()));
}

}  // namespace modulecore
