// The stream form of woodpol's member definition (format version 2, the list marker 1919191
// before the counted point lists), the reading of its older layouts (no version mark; the point
// lists as eleven uncounted pairs each), and its defaults by member type.
#pragma once

#include "common/modulecore/text_source.h"
#include "hostapi/host_data_stream.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

using modulecore::TextSource;

inline constexpr LONG kPnListMarker = 1919191;

// Replaces record with the defaults of a member type (3 beam, 4 column, any other); the name
// comes from texts and stays empty when texts has none.
void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts);

// Resets the stream and writes the record: 1 written, 0 at the first failed stream operation.
int WriteMemberDefinition(const MembDefRecord& record, HostDataStream* stream);

// Fills record with the defaults of member type 2 (name from texts), then reads it from the
// start of the stream: 1 read, 0 at the first failed stream operation or at a 16-bit field whose
// long does not fit it, with the fields read so far kept. A memberLength above 0 turns a negative
// length -f into f * memberLength.
int ReadMemberDefinition(HostDataStream* stream, MembDefRecord& record, double memberLength,
                         const TextSource& texts = {});

// With a memberLength above 0, each negative length -f becomes f * memberLength.
void ResolveRelativeLengths(MembDefRecord& record, double memberLength);

}  // namespace woodpol
