// The results record in a host data stream, item by item in the order of result_items.h.
#pragma once

#include "hostapi/host_data_stream.h"
#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

// Resets the stream and writes every item; 1 when every item was written, else 0 (nothing
// after the first failed item is written).
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream);

// Reads every item from the start of each channel; 1 when every item was read. The record is
// replaced only then: a short or failing stream answers 0 and leaves it as it was. A record
// read back holds exactly the streamed values (compCorner, which is not streamed, is 0).
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record);

}  // namespace steeljp
