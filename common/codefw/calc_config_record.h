// The module's copy of the calculation configuration that the host keeps: options, values, the
// calculation points and the module's own data. A plain value type.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/modulecore/calc_points_settings.h"
#include "platform/com/types.h"

namespace codefw {

using modulecore::CalcPointsSettings;

// An option entry the host offers, by its group id and its 1-based number in the group.
struct CalcConfigEntry {
    LONG group = 0;
    LONG number = 1;
    std::string text;

    bool operator==(const CalcConfigEntry&) const = default;
};

struct CalcConfigTable;

struct CalcConfigRecord {
    // The record as the module's table starts it (ModuleDefinition::calcConfig).
    explicit CalcConfigRecord(const CalcConfigTable& table);

    // Host longs 15 to 20: 1 each.
    void SetDefaults();

    std::array<LONG, 6> options15to20{};
    SHORT pointCount = 3;
    double value2 = 1.0;
    double value1 = 0.0;
    LONG option1 = 1;
    LONG option3 = 1;
    LONG ownLong0 = 0;  // the module's own data where its table puts it (calc_config_table.h)
    LONG ownLong1 = 0;
    LONG ownLong2 = 0;
    LONG ownLong3 = 0;
    LONG option13 = 1;
    LONG option4 = 0;
    CalcPointsSettings points;
    LONG option14 = 0;
    LONG selectedGroup = 0;
    LONG selectedPosition = 0;  // 1-based
    std::vector<CalcConfigEntry> entries;
    double ownDouble0 = 0.0;  // the module's own data, as ownLong0
    double ownDouble1 = 0.0;
    double ownDouble2 = 0.0;
};

// Item index of the module's own longs (doubles) as a new record of the table holds it: the
// start value of the table's index-th own field of that channel; an index beyond them the
// table's value for items it has not.
LONG OwnLongStart(const CalcConfigTable& table, int index);
double OwnDoubleStart(const CalcConfigTable& table, int index);

}  // namespace codefw
