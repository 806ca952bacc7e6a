// The main report's key tables as rows a module can add to: a condition key names how its answer
// is computed, a value key the form of its line and what the form reads. A module whose report
// differs from this one in some keys passes its own rows; they are looked up first, and every key
// it does not name is answered by this module's row. The rows a value key's form reads are
// woodeu's codes, read in the module's table (RowOfBaseCode); the operations below that take a row
// take the module's own code.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/modulecore/name_index.h"
#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

namespace mainreport {

// "ON" or "OFF".
std::string OnOff(bool on);
// "ON" when the module's results table shows any of the rows.
std::string AnyRowShown(const EC5_Context& context, std::initializer_list<SHORT> rows);

// The rows of own and of base by name; a name in both is own's row.
template <class Key>
using KeysByName = modulecore::NameTable<Key>;

template <class Key>
KeysByName<Key> IndexKeys(std::span<const Key> own, std::span<const Key> base)
{
    KeysByName<Key> keys(own.size() + base.size());
    for (const Key& key : own) keys.Add(key.name, &key);
    for (const Key& key : base) keys.Add(key.name, &key);  // kept where own holds the name
    return keys;
}

// The row of the name; null when there is none.
template <class Key>
const Key* FindKey(const KeysByName<Key>& keys, std::string_view name)
{
    return keys.Find(name);
}

struct ConditionKey {
    std::string_view name;
    std::string (*answer)(const EC5_Context&);
};

// ConditionKeysMain over the module's own rows and these, looked up by name; a name in both is
// the module's.
class ConditionKeyTable {
public:
    explicit ConditionKeyTable(std::span<const ConditionKey> own);
    int Answer(const EC5_Context& context, std::string& key) const;

private:
    KeysByName<ConditionKey> byName_;
};

enum class KeyForm {
    Row3,        // "symbol = value unit" of a row; empty when the row is not shown
    Row2,        // "symbol = value" of a row; empty when the row is not shown
    Text,        // a language text
    FireRow,     // in fire design "symbol = value" of the fire row, shown or not; else Row2
    Deflection,  // a deflection or displacement line, as the module's catalogues show it
    Verify,      // a verification line or the member's verdict
    Special,     // a line built for the key
};

using VerifyLine = void (*)(const EC5_Context&, std::string&);
using SpecialLine = std::string (*)(const EC5_Context&);

struct ValueKey {
    std::string_view name;
    KeyForm form;
    int number = 0;     // row (woodeu's code), text or line kind
    SHORT fireRow = 0;  // FireRow only (woodeu's code)
    VerifyLine verify = nullptr;
    SpecialLine special = nullptr;
};

constexpr ValueKey R3(std::string_view name, int row) { return {name, KeyForm::Row3, row}; }
constexpr ValueKey R2(std::string_view name, int row) { return {name, KeyForm::Row2, row}; }
constexpr ValueKey T(std::string_view name, int text) { return {name, KeyForm::Text, text}; }
constexpr ValueKey F(std::string_view name, SHORT fireRow, int row)
{
    return {name, KeyForm::FireRow, row, fireRow};
}
constexpr ValueKey D(std::string_view name, int kind) { return {name, KeyForm::Deflection, kind}; }
constexpr ValueKey V(std::string_view name, VerifyLine line) { return {name, KeyForm::Verify, 0, 0, line}; }
constexpr ValueKey S(std::string_view name, SpecialLine line)
{
    return {name, KeyForm::Special, 0, 0, nullptr, line};
}

// "symbol = value" of a fire row, whether the table shows it or not.
std::string FireRowLine(const EC5_Context& context, SHORT row);

// FillReportKeys over the module's own rows and these, looked up by name; a name in both is the
// module's. 1 and the key's line in first for a known key, else 0 and nothing written.
class ValueKeyTable {
public:
    explicit ValueKeyTable(std::span<const ValueKey> own);
    int Fill(const EC5_Context& context, const std::string& key, std::string& first) const;

private:
    KeysByName<ValueKey> byName_;
};

}  // namespace mainreport
}  // namespace timberfw
