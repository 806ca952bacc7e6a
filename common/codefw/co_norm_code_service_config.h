// The calculation configuration between the host's configuration object and the module's record, as
// the code service exchanges it around its configuration dialog.
#pragma once

#include "common/codefw/calc_config_table.h"
#include "hostapi/host_calc_config.h"

namespace codefw {

struct CodeServiceDialogs;

// Slot 11's exchange once the language library is loaded and the stream made: the module's own
// record where its table has one, else CalcConfigRecord read, edited in the module's dialog (none:
// nothing is read) and written back. 1 when the configuration was written back whole, else 0.
LONG ExchangeCalcConfig(const CalcConfigTable& table, const CodeServiceDialogs* dialogs, HWND parent,
                        HostCalcConfig* config, HostDataStream* stream, ModuleContext& context);

// Reads the record from the host, using stream for the module's own data laid out as the table
// says: 1 read, 0 at the first failed host call (the fields read so far are kept).
int ReadCalcConfig(const CalcConfigTable& table, HostCalcConfig* config, HostDataStream* stream,
                   CalcConfigRecord& record);

// Writes the record back to the host: 1 written, 0 at the first failed host call (the host keeps
// what was written before it).
int WriteCalcConfig(const CalcConfigTable& table, const CalcConfigRecord& record, HostCalcConfig* config,
                    HostDataStream* stream);

// The host's entry groups (slots 22 to 25), each entry with its group, its number in the group
// and its text, appended to entries: false at the first failed call (those read so far stay).
bool ReadCalcConfigEntries(HostCalcConfig* config, std::vector<CalcConfigEntry>& entries);

// The module's own data of the host's stream (positioned at its start) into the table's fields,
// each channel in table order: false at the first failed read (the fields read so far are kept).
bool ReadOwnConfigData(const CalcConfigTable& table, HostDataStream* stream, CalcConfigRecord& record);

}  // namespace codefw
