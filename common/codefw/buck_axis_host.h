// The buckling-axis block exchanged with the host's buckling-data object of the
// adjoining-members tool. The host object stays the caller's: no reference is taken or given up.
#pragma once

#include "common/codefw/buck_axis_block.h"
#include "hostapi/host_buckling_data.h"

namespace codefw {

// Host code of item index i (0..5), and the code under which the host counts its list.
inline constexpr LONG BuckItemCode(int i)
{
    return i + 1;
}
inline constexpr LONG BuckListCode(int i)
{
    return i + 7;
}

// Clears the host object and sends block: the settings, then the axis options when given, then
// the items. 1 done, 0 at the first failed operation or when no list stream can be made.
int WriteBuckAxisToHost(const BuckAxisBlock& block, HostBucklingData* host, const AxisOptions* options = nullptr);
// Reads the host's data into block: the items, the settings, then the axis options when given.
// 1 done, 0 at the first failed operation (the fields read so far are kept).
int ReadBuckAxisFromHost(HostBucklingData* host, BuckAxisBlock& block, AxisOptions* options = nullptr);
// As ReadBuckAxisFromHost, but block and options change only when the whole read succeeded.
int TryReadBuckAxisFromHost(HostBucklingData* host, BuckAxisBlock& block, AxisOptions* options = nullptr);

}  // namespace codefw
