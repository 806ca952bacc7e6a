// The stream side of access by key: one value per get or put, read from and written at the
// start of the host data stream's channels.
#pragma once

#include "hostapi/host_data_stream.h"
#include "platform/com/types.h"

namespace modulecore {

enum class ParamValueKind { Long, Double };

// The value of one key; only the member of the key's kind is used.
struct ParamValue {
    LONG asLong = 0;
    double asDouble = 0.0;
};

// Seeks channels 1, 2 and 3 to position 0, in that order; false at the first failure or for a
// null stream.
bool SeekParamChannels(HostDataStream* stream);
// Reads one long or one double. False when the read fails; a double that is not finite is
// refused too, so that no NaN or infinity reaches a definition.
bool ReadParamValue(HostDataStream* stream, ParamValueKind kind, ParamValue& value);
bool WriteParamValue(HostDataStream* stream, ParamValueKind kind, const ParamValue& value);
bool WriteParamName(HostDataStream* stream, const char* name);

}  // namespace modulecore
