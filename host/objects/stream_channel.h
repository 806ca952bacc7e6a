// The longs and doubles channels of a host data stream: values as they travel, a whole channel
// read, values written.
#pragma once

#include <vector>

#include "hostapi/host_data_stream.h"

namespace host {

// The longs of channel 1 and the doubles of channel 2, each channel in its own order.
struct StreamValues {
    std::vector<LONG> longs;
    std::vector<double> doubles;

    bool operator==(const StreamValues&) const = default;
};

// Every value of the longs (doubles) channel from its start, wherever its read position was,
// appended to values. The first failure ends the read and is answered.
HRESULT ReadLongs(HostDataStream* stream, std::vector<LONG>& values);
HRESULT ReadDoubles(HostDataStream* stream, std::vector<double>& values);

// Appends the longs, then the doubles; the first failure ends the writing and is answered.
HRESULT WriteValues(HostDataStream* stream, const StreamValues& values);

}  // namespace host
