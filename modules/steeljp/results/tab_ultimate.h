// The ultimate-limit-state result items (1 to 98) and grid table 1 of one checked member.
#pragma once

#include <string>

#include "modules/steeljp/results/tab_record.h"
#include "platform/com/types.h"

namespace steeljp {

class TAB_Ultimate : public virtual TAB_Record {
public:
    TAB_Ultimate() = default;

    // Items: 98. Outside 1..98 an item is absent, of kind 0 and without text.
    SHORT GetItemCount() const;
    int IsItemPresent(SHORT item);
    SHORT GetItemKind(SHORT item) const;
    std::string GetItemText(SHORT item, SHORT column);

    // Grid table 1 (grid_ultimate.cpp): reports 0 by 0; the cell writer still answers rows 3..20,
    // columns 1..4.
    SHORT GetTableSize(LONG& count) const;
    LONG GetColumnInfo(LONG column, LONG& flag) const;
    // Gives the row back in outRow; emptyFlag 1 for a cell without content.
    std::string GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag);
};

}  // namespace steeljp
