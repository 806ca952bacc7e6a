#include "common/modulecore/param_key_stream.h"

#include <cmath>

#include "platform/com/bstr.h"

namespace modulecore {

bool SeekParamChannels(HostDataStream* stream)
{
    if (stream == nullptr) return false;
    for (LONG channel : {STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES, STREAM_CHANNEL_STRINGS})
        if (FAILED(stream->Seek(channel, 0))) return false;
    return true;
}

bool ReadParamValue(HostDataStream* stream, ParamValueKind kind, ParamValue& value)
{
    if (kind == ParamValueKind::Long) {
        LONG read = 0;
        if (FAILED(stream->ReadLong(&read))) return false;
        value.asLong = read;
        return true;
    }
    double read = 0.0;
    if (FAILED(stream->ReadDouble(&read)) || !std::isfinite(read)) return false;
    value.asDouble = read;
    return true;
}

bool WriteParamValue(HostDataStream* stream, ParamValueKind kind, const ParamValue& value)
{
    HRESULT hr = kind == ParamValueKind::Long ? stream->WriteLong(value.asLong) : stream->WriteDouble(value.asDouble);
    return SUCCEEDED(hr);
}

bool WriteParamName(HostDataStream* stream, const char* name)
{
    platform::BStr text(name);
    return SUCCEEDED(stream->WriteString(text.Get()));
}

}  // namespace modulecore
