// The results record in a host data stream: 18 longs, 127 doubles and 6 strings. The layout is
// an exchange format between builds of the module and does not change. 16-bit fields travel as
// sign-extended longs; a long read back keeps its low 16 bits.
#pragma once

#include "common/timberfw/ec5_calc_record.h"
#include "hostapi/host_data_stream.h"

namespace timberfw {

// Resets the stream and writes the record: the doubles up to Wz, the first nine longs, the
// tapered-beam doubles, the fire longs, the remaining doubles, the six texts. 1 when every
// field was written; 0 at the first failure (a failed Reset included), with nothing after it.
int WriteResultsRecord(const EC5_CalcRecord& record, HostDataStream* stream);

// Seeks the string, long and double channels to their start and reads the doubles up to Wz,
// all longs, the remaining doubles and the texts. 1 when every field was read; the record is
// replaced only then, so a short or failing stream (a failed Seek included) answers 0 and
// leaves it as it was.
int ReadResultsRecord(HostDataStream* stream, EC5_CalcRecord& record);

}  // namespace timberfw
