// The fields of the member definition stream that travel as one value each, from the buckling
// lengths up to pointFlags, in stream order.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/modulecore/data_stream_io.h"

namespace codefw {

void WriteScalarItems(const MembDefRecord& record, modulecore::StreamWriter& writer);
// Stops at the first failed read; the later fields keep their values.
void ReadScalarItems(modulecore::StreamReader& reader, MembDefRecord& record);

}  // namespace codefw
