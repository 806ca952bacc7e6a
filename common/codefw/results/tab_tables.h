// The item and grid protocols of the results lattice over a module's schema: TAB_Ultimate (items
// 1..n and grid table 1), TAB_Service (the items numbered on, and grid table 2) and TAB_Results,
// which numbers both from item 0, the row of column titles. A single chain keeps every item in
// the ultimate list; its serviceability part has no items and answers table 2 as one empty column.
#pragma once

#include <cstddef>
#include <string>

#include "common/codefw/results/tab_record.h"

namespace codefw {

namespace results_detail {

// One list of items numbered from `first`: outside it an item is absent, of kind 0 and without
// text.
template <class M>
struct ItemList {
    std::span<const ItemRow<M>> rows;
    LONG first;

    const ItemRow<M>* Row(LONG item) const
    {
        if (item < first || item >= first + static_cast<LONG>(rows.size())) return nullptr;
        return &rows[static_cast<std::size_t>(item - first)];
    }
    int Present(LONG item, TAB_Record<M>& results) const
    {
        const ItemRow<M>* row = Row(item);
        return row && ItemApplies(row->presence, results) ? 1 : 0;
    }
    SHORT Kind(LONG item) const
    {
        const ItemRow<M>* row = Row(item);
        return row ? row->kind : kItemKindNone;
    }
    std::string Text(LONG item, SHORT column, TAB_Record<M>& results) const
    {
        const ItemRow<M>* row = Row(item);
        return row ? RowText(*row, results, column) : std::string();
    }
};

}  // namespace results_detail

template <class M>
class TAB_Ultimate : public virtual TAB_Record<M> {
public:
    // Items 1..n.
    SHORT GetItemCount() const { return static_cast<SHORT>(M::kSchema.ultimateItems.size()); }
    int IsItemPresent(SHORT item) { return Items().Present(item, *this); }
    SHORT GetItemKind(SHORT item) const { return Items().Kind(item); }
    std::string GetItemText(SHORT item, SHORT column) { return Items().Text(item, column, *this); }

    // Grid table 1 reports 0 by 0; the cell writer still answers the schema's rows.
    SHORT GetTableSize(LONG& count) const
    {
        count = 0;
        return 0;
    }
    LONG GetColumnInfo(LONG column, LONG& flag)
    {
        if (M::kSchema.gridColumnInfo) return M::kSchema.gridColumnInfo(*this, column, flag);
        flag = 0;
        return 1;
    }
    // Gives the row back in outRow; emptyFlag 1 for a cell without content.
    std::string GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag)
    {
        outRow = row;
        const ItemCell<M>* cell = GridCell(row, column);
        emptyFlag = cell ? 0 : 1;
        return cell ? CellText(*cell, *this) : std::string();
    }

    // The entry of a cell of grid table 1; null for a cell without one.
    static const ItemCell<M>* GridCell(LONG row, LONG column)
    {
        const auto rows = M::kSchema.gridRows;
        const LONG first = M::kSchema.gridFirstRow;
        if (row < first || row >= first + static_cast<LONG>(rows.size()) || column < 1 || column > kGridColumnCount)
            return nullptr;
        const ItemCell<M>& cell = rows[static_cast<std::size_t>(row - first)][static_cast<std::size_t>(column - 1)];
        return cell.source == ItemCell<M>::Source::Empty ? nullptr : &cell;
    }

private:
    static results_detail::ItemList<M> Items() { return {M::kSchema.ultimateItems, 1}; }
};

template <class M>
class TAB_Service : public virtual TAB_Record<M> {
public:
    SHORT GetItemCount() const { return static_cast<SHORT>(M::kSchema.serviceItems.size()); }
    int IsItemPresent(SHORT item) { return Items().Present(item, *this); }
    SHORT GetItemKind(SHORT item) const { return Items().Kind(item); }
    std::string GetItemText(SHORT item, SHORT column) { return Items().Text(item, column, *this); }

    // Grid table 2 as the lattice's shape answers it; every cell is empty and outRow is not written.
    SHORT GetTableSize(LONG& count) const
    {
        count = M::kSchema.ServiceGrid().sizeCount;
        return static_cast<SHORT>(M::kSchema.ServiceGrid().sizeResult);
    }
    LONG GetColumnInfo(LONG column, LONG& flag) const
    {
        const ServiceGridAnswers answers = M::kSchema.ServiceGrid();
        flag = answers.flagsEveryColumn || column == answers.flaggedColumn ? 1 : 0;
        return answers.columnResult;
    }
    std::string GetCellText(LONG, LONG, LONG&, LONG& emptyFlag) const
    {
        emptyFlag = 1;
        return {};
    }

private:
    // Serviceability items are numbered on after the ultimate ones.
    static results_detail::ItemList<M> Items()
    {
        return {M::kSchema.serviceItems, static_cast<LONG>(M::kSchema.ultimateItems.size()) + 1};
    }
};

template <class M>
class TAB_Results : public virtual TAB_Ultimate<M>, public virtual TAB_Service<M> {
public:
    using Ultimate = TAB_Ultimate<M>;
    using Service = TAB_Service<M>;

    SHORT GetItemCount() const { return static_cast<SHORT>(Ultimate::GetItemCount() + Service::GetItemCount()); }
    int IsItemPresent(SHORT item)
    {
        if (item == kTitleItem) return 1;
        return IsUltimate(item) ? Ultimate::IsItemPresent(item) : Service::IsItemPresent(item);
    }
    SHORT GetItemKind(SHORT item) const
    {
        if (item == kTitleItem) return kItemKindTitles;
        return IsUltimate(item) ? Ultimate::GetItemKind(item) : Service::GetItemKind(item);
    }
    std::string GetItemText(SHORT item, SHORT column)
    {
        if (item == kTitleItem) {
            if (column < 1 || column > kItemColumnCount) return {};
            return this->LoadText(M::kSchema.firstColumnTitle + column - 1);
        }
        return IsUltimate(item) ? Ultimate::GetItemText(item, column) : Service::GetItemText(item, column);
    }

private:
    static constexpr SHORT kTitleItem = 0;
    // Items above the ultimate count belong to the serviceability part.
    static bool IsUltimate(SHORT item) { return item <= static_cast<LONG>(M::kSchema.ultimateItems.size()); }
};

}  // namespace codefw
