// Records that travel through the host data stream as a table of their fields (record_field.h):
// each field goes to the channel of its kind in table order (integers as sign-extended longs,
// lists as a count and their elements), so the writer and the reader walk the same table. A
// record read from outside is kept only when the whole read succeeded.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/record_field.h"

namespace modulecore {

template <class Record>
using FieldTable = std::span<const RecordField<Record>>;

// One field: stops nothing by itself, the writer and reader keep the first failure.
void WriteField(StreamWriter& writer, ConstFieldRef field);
void ReadField(StreamReader& reader, FieldRef field);
// True unless the field holds a double (or a list element) that is NaN or infinite.
bool IsFieldFinite(ConstFieldRef field);

// The channel a single-valued field of a kind travels in; 0 for a list, which has a count in
// the longs channel and its elements after it.
constexpr LONG ChannelOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Long:
    case FieldKind::Short:
    case FieldKind::Byte: return STREAM_CHANNEL_LONGS;
    case FieldKind::Double: return STREAM_CHANNEL_DOUBLES;
    case FieldKind::String: return STREAM_CHANNEL_STRINGS;
    default: return 0;
    }
}

// How many fields of a table travel in a channel as one value each.
template <class Record>
constexpr std::size_t CountInChannel(std::type_identity_t<FieldTable<Record>> fields, LONG channel)
{
    std::size_t count = 0;
    for (const RecordField<Record>& field : fields)
        if (ChannelOf(field.kind) == channel) ++count;
    return count;
}

// Writes the fields in table order; nothing after the first failure.
template <class Record>
void WriteFields(StreamWriter& writer, const Record& record, std::type_identity_t<FieldTable<Record>> fields)
{
    for (const RecordField<Record>& field : fields) {
        if (!writer.ok()) return;
        field.write(writer, record);
    }
}

// Reads the fields in table order; the failed field and those after it keep their values.
template <class Record>
void ReadFields(StreamReader& reader, Record& record, std::type_identity_t<FieldTable<Record>> fields)
{
    for (const RecordField<Record>& field : fields) {
        if (!reader.ok()) return;
        field.read(reader, record);
    }
}

// The same walks over a table known at compile time (a constexpr array): each field is moved by
// a direct call that inlines, where the walks above make one indirect call per field from a
// single call site, a run of distinct targets that the processor mispredicts field after field.
template <const auto& Fields, class Record>
void WriteFieldsOf(StreamWriter& writer, const Record& record)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (void)((writer.ok() && (Fields[I].write(writer, record), true)) && ...);
    }(std::make_index_sequence<std::size(Fields)>{});
}

template <const auto& Fields, class Record>
void ReadFieldsOf(StreamReader& reader, Record& record)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (void)((reader.ok() && (Fields[I].read(reader, record), true)) && ...);
    }(std::make_index_sequence<std::size(Fields)>{});
}

// True when every checked field is finite.
template <class Record>
bool FieldsFinite(const Record& record, std::type_identity_t<FieldTable<Record>> fields)
{
    for (const RecordField<Record>& field : fields)
        if (field.checkedFinite && !IsFieldFinite(field.of(record))) return false;
    return true;
}

// How many distinct doubles of the record itself a table checks for finiteness.
template <class Record>
constexpr std::size_t CountCheckedNumbers(std::type_identity_t<FieldTable<Record>> fields)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].checkedFinite || fields[i].number == nullptr) continue;
        bool first = true;
        for (std::size_t j = 0; j < i; ++j)
            if (fields[j].checkedFinite && fields[j].number == fields[i].number) first = false;
        if (first) ++count;
    }
    return count;
}

// Those doubles, each once in table order (N from CountCheckedNumbers): a finiteness test over
// them reads each directly instead of visiting every field of the table.
template <class Record, std::size_t N>
constexpr std::array<double Record::*, N> CheckedNumbers(std::type_identity_t<FieldTable<Record>> fields)
{
    std::array<double Record::*, N> numbers{};
    std::size_t count = 0;
    for (const RecordField<Record>& field : fields) {
        if (!field.checkedFinite || field.number == nullptr) continue;
        bool seen = false;
        for (std::size_t j = 0; j < count; ++j)
            if (numbers[j] == field.number) seen = true;
        if (!seen && count < N) numbers[count++] = field.number;
    }
    return numbers;
}

// True when every checked field that can hold something other than a whole number is one of
// the record's own doubles, so that CheckedNumbers alone tests the record.
template <class Record>
constexpr bool OnlyOwnNumbersChecked(std::type_identity_t<FieldTable<Record>> fields)
{
    for (const RecordField<Record>& field : fields) {
        const bool whole = ChannelOf(field.kind) == STREAM_CHANNEL_LONGS || field.kind == FieldKind::String ||
                           field.kind == FieldKind::LongList;
        if (field.checkedFinite && !whole && field.number == nullptr) return false;
    }
    return true;
}

namespace detail {

// x - x is 0 for a finite x and NaN for any other, and a NaN in a sum stays: one test for the
// lot, with no branch per field. The numbers go into several sums side by side, so that each
// add need not wait for the one before it down a single chain. The table is a constant, so
// each field is read at its fixed place in the record.
template <const auto& Numbers, class Record, std::size_t... I>
bool NumbersFinite(const Record& record, std::index_sequence<I...>)
{
    constexpr std::size_t kSums = 8;
    std::array<double, kSums> sums{};
    ((sums[I % kSums] += record.*(Numbers[I]) - record.*(Numbers[I])), ...);
    double sum = 0.0;
    for (double partial : sums) sum += partial;
    return sum == 0.0;
}

}  // namespace detail

// Numbers: a constant table of the record's doubles (CheckedNumbers).
template <const auto& Numbers, class Record>
bool NumbersFinite(const Record& record)
{
    return detail::NumbersFinite<Numbers>(record, std::make_index_sequence<Numbers.size()>{});
}

// Resets the stream and writes the record: 1 when every field was written, else 0.
template <class Record>
int WriteRecordFields(const Record& record, HostDataStream* stream, std::type_identity_t<FieldTable<Record>> fields)
{
    StreamWriter writer(stream);
    WriteFields(writer, record, fields);
    return writer.ok() ? 1 : 0;
}

// Reads the record from the start of each channel into `read`, which holds what the fields the
// stream does not carry start with; record becomes it only when every field was read (1), else
// record stays as it was (0).
template <class Record>
int ReadRecordFields(HostDataStream* stream, std::type_identity_t<FieldTable<Record>> fields, Record& record,
                     Record read = Record{})
{
    StreamReader reader(stream);
    ReadFields(reader, read, fields);
    if (!reader.ok()) return 0;
    record = std::move(read);
    return 1;
}

}  // namespace modulecore
