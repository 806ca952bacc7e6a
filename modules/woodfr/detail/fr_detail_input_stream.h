// The input of woodfr's detailed checks through a host data stream, part after part in the
// record's order: openings (position mode, shape, positions, sizes, heights, member length, end
// distance, switch), notch (case, corner distance, slope length, effective depth, switch),
// compression perpendicular to the grain (arrangement, faces, a, a_s, l, l1, l_s, F, switch).
// Integers and switches travel as longs, lists as a count and their doubles.
#pragma once

#include "common/timberfw/ec5_detail_input.h"
#include "hostapi/host_data_stream.h"

namespace woodfr {

// 1 when every value was written, else 0.
int WriteFrDetailInput(HostDataStream* stream, const timberfw::EC5_DetailInput& input);
// 1 and input replaced when the whole record was read, else 0 and input unchanged. A switch other
// than 0 or 1 refuses the record.
int ReadFrDetailInput(HostDataStream* stream, timberfw::EC5_DetailInput& input);

}  // namespace woodfr
