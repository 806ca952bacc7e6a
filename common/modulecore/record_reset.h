// A record's reset from its field table (record_field.h): each row says whether the reset gives
// the field its start value or keeps what it holds, so that the one table that moves a record
// through a stream also resets it. The walk is resolved at compile time, field by field.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "common/modulecore/record_field.h"

namespace modulecore {

template <class Record>
struct ResetRow {
    RecordField<Record> field;
    // Copies the field's start value into the record; null when the reset keeps the field.
    void (*reset)(Record& record, const Record& start) = nullptr;
};

// The reset of the field at Path.
template <class Record, auto... Path>
constexpr void ResetTo(Record& record, const Record& start)
{
    detail::Follow<Path...>(record) = detail::Follow<Path...>(start);
}

// A row whose field the reset gives its start value, and one that the reset keeps.
template <class Record, auto... Path>
constexpr ResetRow<Record> Resetting(RecordField<Record> field)
{
    return {field, &ResetTo<Record, Path...>};
}
template <class Record>
constexpr ResetRow<Record> Kept(RecordField<Record> field)
{
    return {field, nullptr};
}

// The fields of a constant table of rows, in its order, for the stream walks.
template <const auto& Rows, class Record>
constexpr auto FieldsOfRows()
{
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<RecordField<Record>, sizeof...(I)>{Rows[I].field...};
    }(std::make_index_sequence<std::size(Rows)>{});
}

// Gives every field that the rows do not keep its value in start.
template <const auto& Rows, class Record>
void ResetRows(Record& record, const Record& start)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((Rows[I].reset != nullptr ? Rows[I].reset(record, start) : void()), ...);
    }(std::make_index_sequence<std::size(Rows)>{});
}

}  // namespace modulecore
