// The host's configuration stream as woodpol keeps it: every value of its three channels, longs,
// doubles and texts, each channel in its order.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/woodpol/config/pn_calc_config_record.h"

namespace woodpol {

// Reads the three channels from their start, each as many values as its count gives (a negative
// count reads none), into the record's stream lists: 1 when every count and value was read, the
// lists then replaced; 0 at the first failure, the record unchanged.
int ReadConfigStream(HostDataStream* stream, CalcConfigRecord& record);

// Appends the record's stream lists to the stream, longs, doubles, then texts: a failed write ends
// its own list and the next lists are still written. True when every value was written.
bool WriteConfigStream(const CalcConfigRecord& record, HostDataStream* stream);

}  // namespace woodpol
