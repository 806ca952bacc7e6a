// The item and grid protocols of the results lattice over a module's schema: TAB_Ultimate (items
// 1..n and grid table 1), TAB_Service (the items numbered on, and grid table 2) and TAB_Results,
// which numbers both from item 0, the row of column titles. A single chain keeps every item in
// the ultimate list; its serviceability part has no items and answers table 2 as one empty column.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/results/results_schema.h"
#include "common/codefw/results/tab_record.h"

namespace codefw {

// The most derived class of the lattice passes the module's description to every base.
class TAB_Ultimate : public virtual TAB_Record {
public:
    explicit TAB_Ultimate(const ResultsModule& module) : TAB_Record(module) {}

    // Items 1..n.
    SHORT GetItemCount() const;
    int IsItemPresent(SHORT item);
    SHORT GetItemKind(SHORT item) const;
    std::string GetItemText(SHORT item, SHORT column);
    // The same, viewed where it stands or made in buffer (its storage kept); the view holds
    // until the next text.
    std::string_view GetItemText(SHORT item, SHORT column, std::string& buffer);

    // Grid table 1 reports 0 by 0; the cell writer still answers the schema's rows, of which a
    // record without worked values shows no value (columns 2 and 3 are empty).
    SHORT GetTableSize(LONG& count) const;
    LONG GetColumnInfo(LONG column, LONG& flag);
    // Gives the row back in outRow; emptyFlag 1 for a cell without content.
    std::string GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag);
    // The entry of a cell of grid table 1; null for a cell without one.
    const ItemCell* GridCell(LONG row, LONG column) const;
};

class TAB_Service : public virtual TAB_Record {
public:
    explicit TAB_Service(const ResultsModule& module) : TAB_Record(module) {}

    SHORT GetItemCount() const;
    int IsItemPresent(SHORT item);
    SHORT GetItemKind(SHORT item) const;
    std::string GetItemText(SHORT item, SHORT column);
    // The same, viewed where it stands or made in buffer (its storage kept); the view holds
    // until the next text.
    std::string_view GetItemText(SHORT item, SHORT column, std::string& buffer);

    // Grid table 2 as the lattice's shape answers it; every cell is empty and outRow is not written.
    SHORT GetTableSize(LONG& count) const;
    LONG GetColumnInfo(LONG column, LONG& flag) const;
    std::string GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag) const;
};

class TAB_Results : public virtual TAB_Ultimate, public virtual TAB_Service {
public:
    explicit TAB_Results(const ResultsModule& module)
        : TAB_Record(module), TAB_Ultimate(module), TAB_Service(module)
    {
    }

    SHORT GetItemCount() const;
    int IsItemPresent(SHORT item);
    SHORT GetItemKind(SHORT item) const;
    std::string GetItemText(SHORT item, SHORT column);
    // The same, viewed where it stands or made in buffer (its storage kept); the view holds
    // until the next text.
    std::string_view GetItemText(SHORT item, SHORT column, std::string& buffer);
    // The item shows no value of these results: it would show one the check did not work out
    // (ItemWithheld). Item 0 and numbers without an item are never withheld.
    bool IsItemWithheld(SHORT item) const;
};

}  // namespace codefw
