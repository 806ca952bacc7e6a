// How a module maps one supported key onto its record: the key id, the kind of value, the
// field's getter and setter, and the conversion tables between host values and the module's
// codes (none: the value passes unchanged). The put map's domain is the host's vocabulary of
// the key; a get map usually takes any code (kAnyParamCode), so that every record reads back.
#pragma once

#include <type_traits>
#include <utility>

#include "common/modulecore/param_key_codes.h"
#include "common/modulecore/param_key_stream.h"

namespace modulecore {

template <class Record>
struct ParamKeyBinding {
    LONG id;
    ParamValueKind kind;
    ParamValue (*get)(const Record&);
    void (*set)(Record&, const ParamValue&);
    const ParamCodeMap* onPut = nullptr;  // host value -> module code; refuses values outside it
    const ParamCodeMap* onGet = nullptr;  // module code -> host value
};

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
            [](const Record& record) { return ParamValue{static_cast<LONG>(record.*Field), 0.0}; },
            [](Record& record, const ParamValue& value) { record.*Field = static_cast<Type>(value.asLong); },
            onPut, onGet};
}

template <class Record, auto Field>
constexpr ParamKeyBinding<Record> DoubleParam(LONG id)
{
    static_assert(std::is_same_v<ParamFieldType<Record, Field>, double>);
    return {id, ParamValueKind::Double,
            [](const Record& record) { return ParamValue{0, record.*Field}; },
            [](Record& record, const ParamValue& value) { record.*Field = value.asDouble; }};
}

}  // namespace modulecore
