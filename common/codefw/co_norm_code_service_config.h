// The calculation configuration between the host's configuration object and the module's record, as
// the code service exchanges it around its configuration dialog.
#pragma once

#include "common/codefw/calc_config_table.h"
#include "hostapi/host_calc_config.h"

namespace codefw {

// Reads the record from the host, using stream for the module's own data laid out as the table
// says: 1 read, 0 at the first failed host call (the fields read so far are kept).
int ReadCalcConfig(const CalcConfigTable& table, HostCalcConfig* config, HostDataStream* stream,
                   CalcConfigRecord& record);

// Writes the record back to the host: 1 written, 0 at the first failed host call (the host keeps
// what was written before it).
int WriteCalcConfig(const CalcConfigTable& table, const CalcConfigRecord& record, HostCalcConfig* config,
                    HostDataStream* stream);

// The module's own data of the host's stream (positioned at its start) into the table's fields,
// each channel in table order: false at the first failed read (the fields read so far are kept).
bool ReadOwnConfigData(const CalcConfigTable& table, HostDataStream* stream, CalcConfigRecord& record);

}  // namespace codefw
