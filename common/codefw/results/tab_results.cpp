#include "common/codefw/results/tab_results.h"

#include <cstddef>
#include <span>

namespace codefw {
namespace {

// One list of items numbered from `first`: outside it an item is absent, of kind 0 and without
// text.
struct ItemList {
    std::span<const ItemRow> rows;
    LONG first;

    const ItemRow* Row(LONG item) const
    {
        if (item < first || item >= first + static_cast<LONG>(rows.size())) return nullptr;
        return &rows[static_cast<std::size_t>(item - first)];
    }
    int Present(LONG item, TAB_Record& results) const
    {
        const ItemRow* row = Row(item);
        return row && ItemApplies(row->presence, results) ? 1 : 0;
    }
    SHORT Kind(LONG item) const
    {
        const ItemRow* row = Row(item);
        return row ? row->kind : kItemKindNone;
    }
    std::string_view Text(LONG item, SHORT column, TAB_Record& results, std::string& buffer) const
    {
        const ItemRow* row = Row(item);
        return row ? RowText(*row, results, column, buffer) : std::string_view();
    }
};

ItemList UltimateItems(const ResultsSchema& schema) { return {schema.ultimateItems, 1}; }

// Serviceability items are numbered on after the ultimate ones.
ItemList ServiceItems(const ResultsSchema& schema)
{
    return {schema.serviceItems, static_cast<LONG>(schema.ultimateItems.size()) + 1};
}

constexpr SHORT kTitleItem = 0;

// The value and unit columns of a grid row (symbol, value, unit, description).
bool IsGridValueColumn(LONG column) { return column == 2 || column == 3; }

// The list an item of the whole numbering belongs to: items above the ultimate count belong to
// the serviceability part.
ItemList ListOf(const ResultsSchema& schema, SHORT item)
{
    return item <= static_cast<LONG>(schema.ultimateItems.size()) ? UltimateItems(schema) : ServiceItems(schema);
}

}  // namespace

SHORT TAB_Ultimate::GetItemCount() const { return static_cast<SHORT>(Schema().ultimateItems.size()); }
int TAB_Ultimate::IsItemPresent(SHORT item) { return UltimateItems(Schema()).Present(item, *this); }
SHORT TAB_Ultimate::GetItemKind(SHORT item) const { return UltimateItems(Schema()).Kind(item); }
std::string_view TAB_Ultimate::GetItemText(SHORT item, SHORT column, std::string& buffer)
{
    return UltimateItems(Schema()).Text(item, column, *this, buffer);
}

std::string TAB_Ultimate::GetItemText(SHORT item, SHORT column)
{
    std::string buffer;
    return std::string(GetItemText(item, column, buffer));
}

SHORT TAB_Ultimate::GetTableSize(LONG& count) const
{
    count = 0;
    return 0;
}

LONG TAB_Ultimate::GetColumnInfo(LONG column, LONG& flag)
{
    if (Schema().gridColumnInfo) return Schema().gridColumnInfo(*this, column, flag);
    flag = 0;
    return 1;
}

std::string TAB_Ultimate::GetCellText(LONG row, LONG column, LONG& outRow, LONG& emptyFlag)
{
    outRow = row;
    const ItemCell* cell = GridCell(row, column);
    if (cell && Schema().gridCellShown && !Schema().gridCellShown(*this, row, column)) cell = nullptr;
    if (cell && IsGridValueColumn(column) && !HoldsWorkedValues(*this)) cell = nullptr;
    emptyFlag = cell ? 0 : 1;
    return cell ? CellText(*cell, *this) : std::string();
}

const ItemCell* TAB_Ultimate::GridCell(LONG row, LONG column) const
{
    const std::span<const GridRow> rows = Schema().gridRows;
    const LONG first = Schema().gridFirstRow;
    if (row < first || row >= first + static_cast<LONG>(rows.size()) || column < 1 || column > kGridColumnCount)
        return nullptr;
    const ItemCell& cell = rows[static_cast<std::size_t>(row - first)][static_cast<std::size_t>(column - 1)];
    return cell.source == ItemCell::Source::Empty ? nullptr : &cell;
}

SHORT TAB_Service::GetItemCount() const { return static_cast<SHORT>(Schema().serviceItems.size()); }
int TAB_Service::IsItemPresent(SHORT item) { return ServiceItems(Schema()).Present(item, *this); }
SHORT TAB_Service::GetItemKind(SHORT item) const { return ServiceItems(Schema()).Kind(item); }
std::string_view TAB_Service::GetItemText(SHORT item, SHORT column, std::string& buffer)
{
    return ServiceItems(Schema()).Text(item, column, *this, buffer);
}

std::string TAB_Service::GetItemText(SHORT item, SHORT column)
{
    std::string buffer;
    return std::string(GetItemText(item, column, buffer));
}

SHORT TAB_Service::GetTableSize(LONG& count) const
{
    count = Schema().ServiceGrid().sizeCount;
    return static_cast<SHORT>(Schema().ServiceGrid().sizeResult);
}

LONG TAB_Service::GetColumnInfo(LONG column, LONG& flag) const
{
    const ServiceGridAnswers answers = Schema().ServiceGrid();
    flag = answers.flagsEveryColumn || column == answers.flaggedColumn ? 1 : 0;
    return answers.columnResult;
}

std::string TAB_Service::GetCellText(LONG, LONG, LONG&, LONG& emptyFlag) const
{
    emptyFlag = 1;
    return {};
}

SHORT TAB_Results::GetItemCount() const
{
    return static_cast<SHORT>(TAB_Ultimate::GetItemCount() + TAB_Service::GetItemCount());
}

int TAB_Results::IsItemPresent(SHORT item)
{
    if (item == kTitleItem) return 1;
    return ListOf(Schema(), item).Present(item, *this);
}

SHORT TAB_Results::GetItemKind(SHORT item) const
{
    if (item == kTitleItem) return kItemKindTitles;
    return ListOf(Schema(), item).Kind(item);
}

std::string_view TAB_Results::GetItemText(SHORT item, SHORT column, std::string& buffer)
{
    const ResultsSchema& schema = Schema();
    if (item != kTitleItem) return ListOf(schema, item).Text(item, column, *this, buffer);
    if (column < 1 || column > kItemColumnCount) return {};
    return TextView(schema.firstColumnTitle + column - 1);
}

bool TAB_Results::IsItemWithheld(SHORT item) const
{
    if (item == kTitleItem) return false;
    const ItemRow* row = ListOf(Schema(), item).Row(item);
    return row != nullptr && ItemWithheld(*row, *this);
}

std::string TAB_Results::GetItemText(SHORT item, SHORT column)
{
    std::string buffer;
    return std::string(GetItemText(item, column, buffer));
}

}  // namespace codefw
