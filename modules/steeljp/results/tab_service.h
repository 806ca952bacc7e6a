// The serviceability result items and grid table 2: none in this module.
#pragma once

#include <string>

#include "modules/steeljp/results/tab_record.h"
#include "platform/com/types.h"

namespace steeljp {

class TAB_Service : public virtual TAB_Record {
public:
    TAB_Service() = default;

    SHORT GetItemCount() const { return 0; }
    int IsItemPresent(SHORT) const { return 0; }
    SHORT GetItemKind(SHORT) const { return 0; }
    std::string GetItemText(SHORT, SHORT) const { return {}; }

    // Grid table 2: 0 by 0; column 3 is flagged; every cell is empty and outRow is not written.
    SHORT GetTableSize(LONG& count) const;
    LONG GetColumnInfo(LONG column, LONG& flag) const;
    std::string GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag) const;
};

}  // namespace steeljp
