// The calculation configuration between the host's configuration object and a framework's
// record: the host longs by index, described as a table of the record's fields, and the host's
// list of point positions. Each exchange stops at the first failed host call.
#pragma once

#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/modulecore/record_field.h"
#include "hostapi/host_calc_config.h"

namespace modulecore {

// A host long by its index and the record's 32-bit field of it.
template <class Record>
struct ConfigLongField {
    LONG index;
    RecordField<Record> field;
};

template <class Record>
using ConfigLongTable = std::span<const ConfigLongField<Record>>;

// Reads the longs in table order; false at the first failure (the fields read so far are kept).
template <class Record>
bool GetConfigLongs(HostCalcConfig* config, std::type_identity_t<ConfigLongTable<Record>> longs, Record& record)
{
    for (const ConfigLongField<Record>& entry : longs)
        if (FAILED(config->GetLong(entry.index, std::get<LONG*>(entry.field.at(record))))) return false;
    return true;
}

// Writes the longs in table order; false at the first failure.
template <class Record>
bool PutConfigLongs(const Record& record, HostCalcConfig* config, std::type_identity_t<ConfigLongTable<Record>> longs)
{
    for (const ConfigLongField<Record>& entry : longs)
        if (FAILED(config->PutLong(entry.index, *std::get<const LONG*>(entry.field.of(record))))) return false;
    return true;
}

// True when every field of a table is a long, for a static_assert beside the table.
template <class Record>
constexpr bool AllConfigLongs(std::type_identity_t<ConfigLongTable<Record>> longs)
{
    for (const ConfigLongField<Record>& entry : longs)
        if (entry.field.kind != FieldKind::Long) return false;
    return true;
}

// Empties positions and appends the host's points 1..count; false at the first failed read.
bool GetConfigPoints(HostCalcConfig* config, LONG count, std::vector<double>& positions);
// Appends every position to the host's point list; false at the first failure.
bool AppendConfigPoints(const std::vector<double>& positions, HostCalcConfig* config);

}  // namespace modulecore
