// A buckling-axis block inside a member definition stream, written and read at the stream's
// current positions.
#pragma once

#include "common/codefw/buck_axis_block.h"
#include "hostapi/host_data_stream.h"

namespace codefw {

// Writes a marked block of the current block version: 1 written, 0 at the first failure.
int WriteBuckAxisBlock(const BuckAxisBlock& block, HostDataStream* stream);
// Reads a marked block of any version, or an unmarked one of the first layout: 1 read, 0 at
// the first failure (the fields read so far are kept).
int ReadBuckAxisBlock(BuckAxisBlock& block, HostDataStream* stream);

// The blocks of y and z that end a definition: written in turn, 1 or 0.
int WriteBuckAxisBlocks(const BuckAxisBlock& y, const BuckAxisBlock& z, HostDataStream* stream);
// Reads them when the stream says data follows (both end-of-data flags 0); otherwise they keep
// their values. 1, or 0 when a question or a read fails.
int ReadTrailingBuckAxisBlocks(BuckAxisBlock& y, BuckAxisBlock& z, HostDataStream* stream);

}  // namespace codefw
