// How a module maps one supported key onto its record: the key id, the layout of its value,
// the field's getter and setter, and the conversion tables between host values and the
// module's codes (none: the value passes unchanged). The put map's domain is the host's
// vocabulary of the key; a get map usually takes any code (kAnyParamCode), so that every record
// reads back.
//
// A getter or setter answers false when the record has no place for the value (an element
// beyond the end of a list); a setter that answers false has changed nothing. The helpers below
// build the common bindings; a key with a rule of its own gives its own two functions.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/modulecore/flag_bits.h"
#include "common/modulecore/param_key_codes.h"
#include "common/modulecore/param_key_stream.h"

namespace modulecore {

template <class Record>
struct ParamKeyBinding {
    LONG id;
    ParamValueKind kind;
    bool (*get)(const Record&, ParamValue&);
    bool (*set)(Record&, const ParamValue&);
    const ParamCodeMap* onPut = nullptr;  // host value -> module code; refuses values outside it
    const ParamCodeMap* onGet = nullptr;  // module code -> host value
    // Whether the key is named in the key list and answered as supported; an unlisted key is set
    // and read all the same.
    bool listed = true;
    // A value read that the key refuses (false), beyond what onPut checks; null: none refused.
    bool (*admits)(const ParamValue&) = nullptr;
};

// The binding, set and read by name but left out of the key list.
template <class Record>
constexpr ParamKeyBinding<Record> Unlisted(ParamKeyBinding<Record> binding)
{
    binding.listed = false;
    return binding;
}

template <class Record, auto Field>
using ParamFieldType = std::remove_cvref_t<decltype(std::declval<Record&>().*Field)>;

// A 16- or 32-bit integer field that travels as a long.
template <class Record, auto Field>
constexpr ParamKeyBinding<Record> LongParam(LONG id, const ParamCodeMap* onPut = nullptr,
                                            const ParamCodeMap* onGet = nullptr)
{
    using Type = ParamFieldType<Record, Field>;
    static_assert(std::is_integral_v<Type>);
    return {id, ParamValueKind::Long,
            [](const Record& record, ParamValue& value) {
                value.asLong = static_cast<LONG>(record.*Field);
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*Field = static_cast<Type>(value.asLong);
                return true;
            },
            onPut, onGet};
}

template <class Record, auto Field>
constexpr ParamKeyBinding<Record> DoubleParam(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<Record, Field>, double>);
    return {id, ParamValueKind::Double,
            [](const Record& record, ParamValue& value) {
                value.asDouble = record.*Field;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*Field = value.asDouble;
                return true;
            }};
}

// The same two for a field of a block the record holds (Part: the record's member that holds it).
template <class Record, auto Part, auto Field>
constexpr ParamKeyBinding<Record> LongParamIn(LONG id, const ParamCodeMap* onPut = nullptr,
                                              const ParamCodeMap* onGet = nullptr)
{
    using Block = ParamFieldType<Record, Part>;
    using Type = ParamFieldType<Block, Field>;
    static_assert(std::is_integral_v<Type>);
    return {id, ParamValueKind::Long,
            [](const Record& record, ParamValue& value) {
                value.asLong = static_cast<LONG>((record.*Part).*Field);
                return true;
            },
            [](Record& record, const ParamValue& value) {
                (record.*Part).*Field = static_cast<Type>(value.asLong);
                return true;
            },
            onPut, onGet};
}

template <class Record, auto Part, auto Field>
constexpr ParamKeyBinding<Record> DoubleParamIn(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<ParamFieldType<Record, Part>, Field>, double>);
    return {id, ParamValueKind::Double,
            [](const Record& record, ParamValue& value) {
                value.asDouble = (record.*Part).*Field;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                (record.*Part).*Field = value.asDouble;
                return true;
            }};
}

// One bit of an integer field as a long: a value other than 0 sets it, 0 clears it; it reads
// back as 1 or 0.
template <class Record, auto Field, LONG Mask>
constexpr ParamKeyBinding<Record> BitParam(LONG id)
{
    static_assert(std::is_integral_v<ParamFieldType<Record, Field>>);
    return {id, ParamValueKind::Long,
            [](const Record& record, ParamValue& value) {
                value.asLong = (record.*Field & Mask) ? 1 : 0;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                SetFlagBits(record.*Field, Mask, value.asLong != 0);
                return true;
            }};
}

// A double field, then a bit of an integer field as a long: exactly 1 sets the bit, any other
// value clears it.
template <class Record, auto Value, auto Bits, LONG Mask>
constexpr ParamKeyBinding<Record> DoubleThenBitParam(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<Record, Value>, double>);
    return {id, ParamValueKind::DoubleThenLong,
            [](const Record& record, ParamValue& value) {
                value.asDouble = record.*Value;
                value.asLong = (record.*Bits & Mask) ? 1 : 0;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*Value = value.asDouble;
                SetFlagBits(record.*Bits, Mask, value.asLong == 1);
                return true;
            }};
}

// A double field, then an integer field as a whole long.
template <class Record, auto Value, auto Field>
constexpr ParamKeyBinding<Record> DoubleThenLongParam(LONG id, const ParamCodeMap* onPut = nullptr)
{
    static_assert(std::is_same_v<ParamFieldType<Record, Value>, double>);
    using Type = ParamFieldType<Record, Field>;
    static_assert(std::is_integral_v<Type>);
    return {id, ParamValueKind::DoubleThenLong,
            [](const Record& record, ParamValue& value) {
                value.asDouble = record.*Value;
                value.asLong = static_cast<LONG>(record.*Field);
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*Value = value.asDouble;
                record.*Field = static_cast<Type>(value.asLong);
                return true;
            },
            onPut};
}

// A list of doubles, then, when the list is not empty, an integer field as a whole long. An
// empty list leaves the field alone.
template <class Record, auto List, auto Field>
constexpr ParamKeyBinding<Record> CountedDoublesThenLongParam(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<Record, List>, std::vector<double>>);
    static_assert(std::is_same_v<ParamFieldType<Record, Field>, LONG>);
    return {id, ParamValueKind::CountedDoublesThenLong,
            [](const Record& record, ParamValue& value) {
                value.list = record.*List;
                value.asLong = record.*Field;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*List = value.list;
                if (!value.list.empty()) record.*Field = value.asLong;
                return true;
            }};
}

// A list of doubles, then, when the list is not empty, a bit of an integer field as a long:
// exactly 1 sets the bit, any other value clears it. An empty list leaves the bit alone.
template <class Record, auto List, auto Bits, LONG Mask>
constexpr ParamKeyBinding<Record> CountedDoublesThenBitParam(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<Record, List>, std::vector<double>>);
    return {id, ParamValueKind::CountedDoublesThenLong,
            [](const Record& record, ParamValue& value) {
                value.list = record.*List;
                value.asLong = (record.*Bits & Mask) ? 1 : 0;
                return true;
            },
            [](Record& record, const ParamValue& value) {
                record.*List = value.list;
                if (!value.list.empty()) SetFlagBits(record.*Bits, Mask, value.asLong == 1);
                return true;
            }};
}

// Element Index of a list of longs or doubles; fails when the list is shorter.
template <class Record, auto List, std::size_t Index>
constexpr ParamKeyBinding<Record> ElementParam(LONG id)
{
    using Element = typename ParamFieldType<Record, List>::value_type;
    static_assert(std::is_same_v<Element, LONG> || std::is_same_v<Element, double>);
    constexpr bool kLong = std::is_same_v<Element, LONG>;
    return {id, kLong ? ParamValueKind::Long : ParamValueKind::Double,
            [](const Record& record, ParamValue& value) {
                if ((record.*List).size() <= Index) return false;
                if constexpr (kLong)
                    value.asLong = (record.*List)[Index];
                else
                    value.asDouble = (record.*List)[Index];
                return true;
            },
            [](Record& record, const ParamValue& value) {
                if ((record.*List).size() <= Index) return false;
                if constexpr (kLong)
                    (record.*List)[Index] = value.asLong;
                else
                    (record.*List)[Index] = value.asDouble;
                return true;
            }};
}

// A supported key that moves no value: listed, accepted, and neither read nor written.
template <class Record>
constexpr ParamKeyBinding<Record> NoValueParam(LONG id)
{
    return {id, ParamValueKind::None, [](const Record&, ParamValue&) { return true; },
            [](Record&, const ParamValue&) { return true; }};
}

}  // namespace modulecore
