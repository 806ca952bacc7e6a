// Reading a whole channel of a host data stream.
#pragma once

#include <vector>

#include "hostapi/host_data_stream.h"

namespace host {

// Every value of the longs (doubles) channel from its start, wherever its read position was,
// appended to values. The first failure ends the read and is answered.
HRESULT ReadLongs(HostDataStream* stream, std::vector<LONG>& values);
HRESULT ReadDoubles(HostDataStream* stream, std::vector<double>& values);

}  // namespace host
