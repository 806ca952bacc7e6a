// The results record in a host data stream, laid out by the module's record layout (the layout of
// its definition, or the one given). 16-bit fields travel as sign-extended longs; a long read back
// keeps its low 16 bits. A module without a layout writes and reads nothing and answers 0.
#pragma once

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_record_layout.h"
#include "hostapi/host_data_stream.h"

namespace timberfw {

// Resets the stream and writes the record's blocks in the layout's write order. 1 when every
// field was written; 0 at the first failure (a failed Reset included), with nothing after it.
int WriteResultsRecord(const RecordLayout& layout, const EC5_CalcRecord& record, HostDataStream* stream);
int WriteResultsRecord(const EC5_CalcRecord& record, HostDataStream* stream);

// Seeks the string, long and double channels to their start and reads the blocks in the layout's
// read order. 1 when every field was read; the record is replaced only then, so a short or
// failing stream (a failed Seek included) answers 0 and leaves it as it was.
int ReadResultsRecord(const RecordLayout& layout, HostDataStream* stream, EC5_CalcRecord& record);
int ReadResultsRecord(HostDataStream* stream, EC5_CalcRecord& record);

// The record at the start of the module's checks (its layout's starts; the record's own without).
void ResetRecord(EC5_CalcRecord& record);

}  // namespace timberfw
