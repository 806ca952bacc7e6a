// The variant record in a host data stream (format version 2): the name part, the marker
// 1919191 after its last integer, the code parameters with the points part, the buckling blocks.
// The reader also takes the first layout (no version mark) and data without the marker.
#pragma once

#include "common/codefw/testing/variant_module/variant_record.h"
#include "hostapi/host_data_stream.h"

namespace variantmodule {

inline constexpr LONG kVariantMarker = 1919191;

int WriteVariantRecord(const VariantRecord& record, HostDataStream* stream);
// Starts from the defaults of member type 2; 1 read, 0 at the first failure (fields read so far
// kept). A memberLength above 0 resolves relative lengths.
int ReadVariantRecord(HostDataStream* stream, VariantRecord& record, double memberLength,
                      const codefw::TextSource& texts);
void ResolveVariantLengths(VariantRecord& record, double memberLength);

}  // namespace variantmodule
