// woodpol's calculation configuration as the host keeps it and the configuration dialog edits it:
// the host's items 1 to 20 (item 2 among them), the list count, two reals, the calculation
// points, the selected group entry, the three channels of the host's configuration stream in full
// and the host's group entries. A plain value type that owns its lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/codefw/calc_config_record.h"
#include "common/modulecore/calc_points_settings.h"
#include "platform/com/types.h"

namespace woodpol {

// The limit slenderness a configuration starts with, and keeps while its stream holds no longs.
inline constexpr double kDefaultLimitSlenderness = 150.0;

struct CalcConfigRecord {
    std::array<LONG, 6> Options{1, 1, 1, 1, 1, 1};  // items 15 to 20
    SHORT ListCount = 3;
    double Real2 = 1.0;  // real item 2
    LONG Item1 = 1;
    LONG Item3 = 1;
    double LimitSlenderness = kDefaultLimitSlenderness;  // real item 1, see ReadPnCalcConfig
    LONG Item2 = 0;
    LONG Item13 = 1;
    LONG Item4 = 0;
    // Items 5 to 11 (the seven settings), 12 (absolute positions) and the host's point list.
    modulecore::CalcPointsSettings Points{};
    LONG Item14 = 0;
    LONG PairA = 0;  // the chosen group entry's key
    LONG PairB = 0;  // and its position among the entries of that key
    std::vector<LONG> StreamLongs{};  // the configuration stream's channels, each in full
    std::vector<double> StreamDoubles{};
    std::vector<std::string> StreamTexts{};
    std::vector<codefw::CalcConfigEntry> GroupEntries{};  // each with number 1

    bool operator==(const CalcConfigRecord&) const = default;
};

// OK of the configuration dialog: the stream's longs take the long 1 when they hold none, so that
// the host's stream does not grow by one long for every edit.
void ConfirmEdit(CalcConfigRecord& record);

}  // namespace woodpol
