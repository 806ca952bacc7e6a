// One field of a record, named once by a path of member pointers and array indexes, so that a
// record can be described as a table of its fields for the code that moves it (stream_fields.h).
// A table row is built at compile time:
//
//   constexpr RecordField<Result> kRow = Field<Result, &Result::text, &Text::title>();
//   constexpr RecordField<Definition> kLimit = Field<Definition, &Definition::limits, 2>();
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/modulecore/point_lists.h"
#include "common/modulecore/stream_values.h"

namespace modulecore {

// The kinds of field a table may hold, in the order of FieldRef: integers of 32, 16 and 8 bits,
// doubles, a string, and lists of longs, doubles and points.
enum class FieldKind { Long, Short, Byte, Double, String, LongList, DoubleList, PointList };

using FieldRef = std::variant<LONG*, SHORT*, std::int8_t*, double*, std::string*, std::vector<LONG>*,
                              std::vector<double>*, PointList*>;
using ConstFieldRef = std::variant<const LONG*, const SHORT*, const std::int8_t*, const double*, const std::string*,
                                   const std::vector<LONG>*, const std::vector<double>*, const PointList*>;

template <class Record>
struct RecordField {
    FieldKind kind;
    FieldRef (*at)(Record&);
    ConstFieldRef (*of)(const Record&);
    // False for a field whose storage carries something other than a number of its own (a block
    // of raw bits): the finiteness check passes over it.
    bool checkedFinite = true;
    // The field itself when it is a double member of the record (or of a base of it), else null:
    // a finiteness test can read such fields without a visit (stream_fields.h).
    double Record::*number = nullptr;
    // The same for a long and a 16-bit member.
    LONG Record::*whole = nullptr;
    SHORT Record::*half = nullptr;
    // The field moved through a host data stream by its own type (stream_values.h): a table
    // walk calls these and visits nothing.
    void (*read)(StreamReader&, Record&) = nullptr;
    void (*write)(StreamWriter&, const Record&) = nullptr;
};

namespace detail {

template <class Object>
constexpr Object& Follow(Object& object)
{
    return object;
}

// One step of a path: a member pointer, or an index into an array.
template <auto Step, auto... Rest, class Object>
constexpr auto& Follow(Object& object)
{
    if constexpr (std::is_member_object_pointer_v<decltype(Step)>)
        return Follow<Rest...>(object.*Step);
    else
        return Follow<Rest...>(object[Step]);
}

template <class T>
constexpr FieldKind KindOf()
{
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, LONG>) return FieldKind::Long;
    else if constexpr (std::is_same_v<V, SHORT>) return FieldKind::Short;
    else if constexpr (std::is_same_v<V, std::int8_t>) return FieldKind::Byte;
    else if constexpr (std::is_same_v<V, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<V, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<V, std::vector<LONG>>) return FieldKind::LongList;
    else if constexpr (std::is_same_v<V, std::vector<double>>) return FieldKind::DoubleList;
    else {
        static_assert(std::is_same_v<V, PointList>, "a field kind that no table can move");
        return FieldKind::PointList;
    }
}

// The path as a member pointer of type T when it is one member of the record of that type, else null.
template <class Record, class T, auto... Path>
constexpr T Record::*MemberOf()
{
    if constexpr (sizeof...(Path) == 1 && (std::is_member_object_pointer_v<decltype(Path)> && ...)) {
        using Type = std::remove_cvref_t<decltype(std::declval<Record&>().*(Path, ...))>;
        if constexpr (std::is_same_v<Type, T>) return (Path, ...);
    }
    return nullptr;
}

}  // namespace detail

template <class Record, auto... Path>
constexpr RecordField<Record> Field(bool checkedFinite = true)
{
    using Type = decltype(detail::Follow<Path...>(std::declval<Record&>()));
    return {detail::KindOf<Type>(),
            [](Record& record) -> FieldRef { return &detail::Follow<Path...>(record); },
            [](const Record& record) -> ConstFieldRef { return &detail::Follow<Path...>(record); },
            checkedFinite, detail::MemberOf<Record, double, Path...>(), detail::MemberOf<Record, LONG, Path...>(),
            detail::MemberOf<Record, SHORT, Path...>(),
            [](StreamReader& reader, Record& record) { ReadValue(reader, detail::Follow<Path...>(record)); },
            [](StreamWriter& writer, const Record& record) { WriteValue(writer, detail::Follow<Path...>(record)); }};
}

// A 16-bit field whose long must fit 16 bits: one that does not fails the read, never cut to a
// code that looks valid.
template <class Record, auto... Path>
constexpr RecordField<Record> ExactShortField()
{
    RecordField<Record> field = Field<Record, Path...>();
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(detail::Follow<Path...>(std::declval<Record&>()))>, SHORT>);
    field.read = [](StreamReader& reader, Record& record) { reader.ExactShort(detail::Follow<Path...>(record)); };
    return field;
}

// Any field, its 16-bit integers refused as ExactShortField refuses them.
template <class Record, auto... Path>
constexpr RecordField<Record> ExactField()
{
    if constexpr (Field<Record, Path...>().kind == FieldKind::Short)
        return ExactShortField<Record, Path...>();
    else
        return Field<Record, Path...>();
}

// An 8-bit field whose long must fit 8 bits, refused as ExactShortField refuses.
template <class Record, auto... Path>
constexpr RecordField<Record> ExactByteField()
{
    RecordField<Record> field = Field<Record, Path...>();
    static_assert(
        std::is_same_v<std::remove_cvref_t<decltype(detail::Follow<Path...>(std::declval<Record&>()))>, std::int8_t>);
    field.read = [](StreamReader& reader, Record& record) { reader.ExactByte(detail::Follow<Path...>(record)); };
    return field;
}

// A field the finiteness check passes over.
template <class Record, auto... Path>
constexpr RecordField<Record> UncheckedField()
{
    return Field<Record, Path...>(false);
}

}  // namespace modulecore
