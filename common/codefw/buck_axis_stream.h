// A buckling-axis block inside a member definition stream, written and read at the stream's
// current positions.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "hostapi/host_data_stream.h"

namespace codefw {

// Writes a marked block of the current block version: 1 written, 0 at the first failure.
int WriteBuckAxisBlock(const BuckAxisBlock& block, HostDataStream* stream);
// Reads a marked block of any version, or an unmarked one of the first layout: 1 read, 0 at
// the first failure (the fields read so far are kept).
int ReadBuckAxisBlock(BuckAxisBlock& block, HostDataStream* stream);

}  // namespace codefw
