// The input of a module's detailed checks as a host hands it over by the name of its fields
// (hostapi/refhost/detailed_checks.h): each module describes its input once as a table of fields,
// and the framework's results object answers the interface from it. A value is checked where it
// enters: a code outside its range or not whole, and a number that is not finite or beyond the
// physical range (physical_range.h), are refused and store nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hostapi/refhost/detailed_checks.h"

namespace modulecore {

// More values than any member's list of openings: a longer list is refused, not read.
inline constexpr LONG kMostDetailValues = 1000;

// A field of Input: its name ("part" or "part.field"), what its values are, and how they go in;
// for a field that only one kind of its check reads, the code field that chooses it and its code.
template <class Input>
struct DetailInputField {
    const char* name;
    LONG kind;  // DetailedFieldKind
    LONG low;   // a code's range; 0 otherwise
    LONG high;
    void (*put)(Input& input, std::span<const double> values);
    const char* readWith = "";  // read only while this code field holds readWhen
    LONG readWhen = 0;
};

template <class Member>
struct MemberOwner;
template <class Owner, class Value>
struct MemberOwner<Value Owner::*> {
    using type = Owner;
};

// The put of the field Field of the part Part of an input (DetailInputField::put): a list takes
// the values, a number the first, a code its whole number, and a switch (no value) is set on.
template <auto Part, auto Field>
void PutDetailValue(typename MemberOwner<decltype(Part)>::type& input, std::span<const double> values)
{
    auto& field = (input.*Part).*Field;
    using Value = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<Value, std::vector<double>>) field.assign(values.begin(), values.end());
    else if constexpr (std::is_floating_point_v<Value>) field = values.front();
    else if constexpr (std::is_same_v<Value, bool>) field = true;
    else field = static_cast<Value>(values.empty() ? 1 : values.front());
}

// Whether values are what a field of kind (and range, for a code) takes.
bool DetailValuesFit(LONG kind, LONG low, LONG high, std::span<const double> values);

// The doubles of stream from its start; none when a read fails or it holds more than
// kMostDetailValues.
std::optional<std::vector<double>> ReadDetailValues(HostDataStream* stream);

// Appends one field's description: its name, then kind, low and high, then the code field it is
// read with ("" when always) and the code it is read at.
bool WriteDetailField(HostDataStream* stream, const char* name, LONG kind, LONG low, LONG high, const char* readWith,
                      LONG readWhen);

// The answer of a validation or run: the code, and where out pointers are given the fields and
// the text; E_POINTER for a null code.
HRESULT GiveDetailRefusal(LONG code, const std::string& fields, const std::string& text, LONG* refusal, BSTR* fieldsOut,
                          BSTR* textOut);

// The answer of IDetailedCheckRatios::GetRatio: S_OK with a finite ratio, else S_FALSE and 0 (a
// check off, not made or not checkable); E_POINTER for a null out.
HRESULT GiveDetailRatio(std::optional<double> ratio, double* out);

template <class Input>
HRESULT DescribeDetailFields(std::span<const DetailInputField<Input>> table, HostDataStream* stream)
{
    if (!stream) return E_POINTER;
    for (const DetailInputField<Input>& field : table)
        if (!WriteDetailField(stream, field.name, field.kind, field.low, field.high, field.readWith, field.readWhen))
            return E_FAIL;
    return S_OK;
}

// The field named name of table takes values into input: S_OK, else E_INVALIDARG and input as
// it was.
template <class Input>
HRESULT PutDetailField(std::span<const DetailInputField<Input>> table, Input& input, std::string_view name,
                       HostDataStream* stream)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const DetailInputField<Input>& field) { return name == field.name; });
    if (found == table.end()) return E_INVALIDARG;
    const std::optional<std::vector<double>> values =
        found->kind == kDetailedSwitch ? std::optional<std::vector<double>>(std::vector<double>{})
                                       : ReadDetailValues(stream);
    if (!values || !DetailValuesFit(found->kind, found->low, found->high, *values)) return E_INVALIDARG;
    found->put(input, *values);
    return S_OK;
}

}  // namespace modulecore
