// The stream form of steelno's member definition (format version 2, list marker 1919191 after
// the last integer of the name part), and the reading of its older layouts: no version mark,
// no list marker, and no point-list counts.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

inline constexpr LONG kListMarker = 1919191;

// Resets the stream and writes the record: 1 written, 0 at the first failed stream operation.
int WriteMemberDefinition(const MembDefRecord& record, HostDataStream* stream);

// Fills record with the defaults of member type 2 (name from texts), then reads it from the
// start of the stream: 1 read, 0 at the first failed stream operation, with the fields read so
// far kept. A memberLength above 0 turns a negative length -f into f * memberLength.
int ReadMemberDefinition(HostDataStream* stream, MembDefRecord& record, double memberLength,
                         const TextSource& texts = {});

// With a memberLength above 0, each negative length -f becomes f * memberLength.
void ResolveRelativeLengths(MembDefRecord& record, double memberLength);

}  // namespace steelno
