// The stream side of access by key: one value per get or put, read from and written at the
// start of the host data stream's channels. A value is one long or one double, or one of the
// composite layouts some keys carry.
#pragma once

#include <vector>

#include "hostapi/host_data_stream.h"
#include "platform/com/types.h"

namespace modulecore {

enum class ParamValueKind {
    Long,
    Double,
    DoubleThenLong,          // a double, then a long
    CountedDoublesThenLong,  // a count n, n doubles, then a long when n is at least 1
    None,                    // a key that moves no value
};

// The value of one key; only the members of the key's kind are used.
struct ParamValue {
    LONG asLong = 0;
    double asDouble = 0.0;
    std::vector<double> list;  // the doubles of CountedDoublesThenLong
};

// Seeks channels 1, 2 and 3 to position 0, in that order; false at the first failure or for a
// null stream.
bool SeekParamChannels(HostDataStream* stream);
// Reads the value of a kind. False when a read fails; a double that is not finite is refused
// too, so that no NaN or infinity reaches a definition. A count below 0 reads as 0, and the
// doubles of a list are appended only as they are read.
bool ReadParamValue(HostDataStream* stream, ParamValueKind kind, ParamValue& value);
bool WriteParamValue(HostDataStream* stream, ParamValueKind kind, const ParamValue& value);
bool WriteParamName(HostDataStream* stream, const char* name);

}  // namespace modulecore
