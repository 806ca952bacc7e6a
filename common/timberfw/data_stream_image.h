// A host data stream's three channels as a DataStreamImage, and back.
#pragma once

#include "hostapi/host_data_stream.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// Appends the values of each channel, from its read position, to the image's list: a failed
// call ends that channel only. True when nothing failed.
bool AppendStreamImage(HostDataStream* stream, DataStreamImage& image);

// Appends the image's longs, doubles and strings to the stream; false at the first failure.
bool WriteStreamImage(const DataStreamImage& image, HostDataStream* stream);

}  // namespace timberfw
