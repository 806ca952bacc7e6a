/*
 * Starts a configuration record from its module's table and answers what a single own item starts
 * as. Those answers come from a freshly built record, walked through the table's own-data fields,
 * so they follow the same field mapping and start values as a real one. An index that finds no
 * arithmetic field gets the table's value for items beyond the list.
 */
#include "common/codefw/calc_config_record.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "common/codefw/calc_config_table.h"
#include "common/modulecore/stream_fields.h"

namespace codefw {

namespace {

// The index-th field of the own data that travels in channel, read from a new record as a
// double; none when the own data has fewer.
std::optional<double> OwnStart(const CalcConfigTable& table, LONG channel, int index)
{
    if (index < 0) return std::nullopt;
    const CalcConfigRecord record(table);
    int seen = 0;
    for (const modulecore::RecordField<CalcConfigRecord>& field : table.ownData) {
        // The count advances only on fields of the asked channel: with a long, a double and a
        // long, index 1 of the longs is the third field.
        if (modulecore::ChannelOf(field.kind) != channel || seen++ != index) continue;
        return std::visit(
            [](const auto* value) -> std::optional<double> {
                using V = std::remove_cvref_t<decltype(*value)>;
                // A non-arithmetic field still uses up its index but gives none.
                if constexpr (std::is_arithmetic_v<V>) return static_cast<double>(*value);
                else return std::nullopt;
            },
            field.of(record));
    }
    return std::nullopt;
}

}  // namespace

CalcConfigRecord::CalcConfigRecord(const CalcConfigTable& table) : value1(table.value1)
{
    SetDefaults();
    points.Clear();
    ownLong0 = table.ownLongStarts[0];
    ownLong1 = table.ownLongStarts[1];
    ownLong2 = table.ownLongStarts[2];
    ownLong3 = table.ownLongStarts[3];
    ownDouble0 = table.ownDoubleStarts[0];
    ownDouble1 = table.ownDoubleStarts[1];
    ownDouble2 = table.ownDoubleStarts[2];
}

void CalcConfigRecord::SetDefaults() { options15to20.fill(1); }

LONG OwnLongStart(const CalcConfigTable& table, int index)
{
    const std::optional<double> start = OwnStart(table, STREAM_CHANNEL_LONGS, index);
    return start ? static_cast<LONG>(*start) : table.longBeyond;
}

double OwnDoubleStart(const CalcConfigTable& table, int index)
{
    return OwnStart(table, STREAM_CHANNEL_DOUBLES, index).value_or(table.doubleBeyond);
}

}  // namespace codefw
