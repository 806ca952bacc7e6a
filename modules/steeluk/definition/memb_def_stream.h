// The stream form of steeluk's member definition (format version 2, list marker 2929292 before
// the point lists), and the reading of its older layouts: no version mark, the marker 1919191
// with the support codes of its time, and no marker with eleven rows of point pairs.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

inline constexpr LONG kPointListMarker = 2929292;
inline constexpr LONG kOlderPointListMarker = 1919191;

// Resets the stream and writes the record: 1 written, 0 at the first failed stream operation.
int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream);

// Fills record with the defaults of member type 2 (name from texts), then reads it from the
// start of the stream: 1 read, 0 at the first failed stream operation, with the fields read so
// far kept (the definition's handle reads into a temporary). A memberLength above 0 turns a
// negative system length -f into f * memberLength.
int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength,
                      const TextSource& texts = {});

// With a memberLength above 0, each negative system length -f becomes f * memberLength.
void ResolveRelativeLengths(MembDefRecord& record, double memberLength);

}  // namespace steeluk
