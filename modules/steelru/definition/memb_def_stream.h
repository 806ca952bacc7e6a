// The stream form of steelru's member definition (format version 2, list marker 2929292), and
// the reading of its older layouts: the marker 1919191 and data without a list marker.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

inline constexpr LONG kPointListMarker = 2929292;
inline constexpr LONG kOlderPointListMarker = 1919191;

// Resets the stream and writes the record: 1 written, 0 at the first failed stream operation.
// The axis options are not part of the stream.
int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream);

// Fills record with the defaults of member type 2 (name from texts), then reads it from the
// start of the stream: 1 read, 0 at the first failed stream operation, with the fields read so
// far kept. A memberLength above 0 turns a negative buckling length -f into f * memberLength.
int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength,
                      const TextSource& texts = {});

// With a memberLength above 0, a negative buckling length -f becomes f * memberLength.
void ResolveRelativeLengths(MembDefRecord& record, double memberLength);

}  // namespace steelru
