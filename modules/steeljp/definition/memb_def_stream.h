// The stream form of a member definition: the record in a host data stream (format version 2),
// and the reading of the older layouts.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

// Resets the stream and writes the record: 1 written, 0 at the first failed stream operation.
int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream);

// Fills record with the defaults of member type 2 (name from texts), then reads it from the
// start of the stream: 1 read, 0 at the first failed stream operation, with the fields read so
// far kept. A memberLength above 0 turns a negative buckling length -f into f * memberLength.
int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength,
                      const TextSource& texts = {});

// With a memberLength above 0, a negative buckling length -f becomes f * memberLength.
void ResolveRelativeLengths(MembDefRecord& record, double memberLength);

// As ReadMembDefRecord, but record changes only when the whole read succeeded.
int TryReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength,
                         const TextSource& texts = {});

}  // namespace steeljp
