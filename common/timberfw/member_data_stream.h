// The stream form of a member definition: the wire format of MEMB_Definition between the
// framework-B objects and the host, through a host data stream.
#pragma once

#include "hostapi/host_data_stream.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// Resets the stream and writes the record: 1 when every item was written, 0 at the first
// failed write (the stream then holds part of the record).
int MemberDataToHost(const MEMB_Definition& record, HostDataStream* stream);

// Reads a record from the start of the stream over the default definition of member type 2,
// the new layout after the list marker or the older one without it: 1 read, and record holds
// it; 0 at the first failed read, and record is unchanged.
int MemberDataFromHost(HostDataStream* stream, MEMB_Definition& record);

}  // namespace timberfw
