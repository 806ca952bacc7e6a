// woodpol's calculation configuration between the host's configuration object and its record,
// around the configuration dialog (code service slot 11).
#pragma once

#include "hostapi/host_calc_config.h"
#include "modules/woodpol/config/pn_calc_config_record.h"
#include "platform/ui/win_types.h"

namespace codefw {
class ModuleContext;
}  // namespace codefw

namespace woodpol {

// Reads the record from the host in the host's order: items 1 to 20, the selection, the list
// count, real items 1 and 2, the point count, the host's stream (written into stream), the
// points, the stream's three channels in full and the group entries. Real item 1 becomes the limit
// slenderness only when the stream holds longs; else the record keeps 150.0. 1 when all was read,
// the record then replaced; 0 at the first failed call, the record unchanged.
int ReadPnCalcConfig(HostCalcConfig* config, HostDataStream* stream, CalcConfigRecord& record);

// Writes the record back in the host's order: items 1 to 20, the list count, real items 1 and 2,
// the selection, the points (the host's list cleared first), then the stream lists into stream
// (emptied first), which the host takes only when everything before was written. 1 when the host
// took the stream, else 0.
int WritePnCalcConfig(const CalcConfigRecord& record, HostCalcConfig* config, HostDataStream* stream);

// The configuration dialog run on the record; what it answers is not read.
using RunPnCalcConfigDialog = INT_PTR (*)(HWND parent, CalcConfigRecord& record, codefw::ModuleContext& context);

// The code service's exchange of woodpol's own record: read, dialog (run; none: no dialog), and
// written back whatever the dialog's end. 1 when written back, 0 when a read or a write failed.
LONG EditPnCalcConfig(RunPnCalcConfigDialog run, HWND parent, HostCalcConfig* config, HostDataStream* stream,
                      codefw::ModuleContext& context);

}  // namespace woodpol
