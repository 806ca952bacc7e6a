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

#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

namespace mainreport {

// "ON" or "OFF".
std::string OnOff(bool on);
// "ON" when the module's results table shows any of the rows.
std::string AnyRowShown(const EC5_Context& context, std::initializer_list<SHORT> rows);

struct ConditionKey {
    std::string_view name;
    std::string (*answer)(const EC5_Context&);
};

// ConditionKeysMain with the module's own rows before these.
int ConditionKeysWith(std::span<const ConditionKey> own, const EC5_Context& context, std::string& key);

enum class KeyForm {
    Row3,        // "symbol = value unit" of a row; empty when the row is not shown
    Row2,        // "symbol = value" of a row; empty when the row is not shown
    Text,        // a language text
    FireRow,     // in fire design "symbol = value" of the fire row, shown or not; else Row2
    Deflection,  // a deflection or displacement line
    Verify,      // a verification line or the member's verdict
    Special,     // a line built for the key
};

using VerifyLine = void (*)(const EC5_Context&, std::string&);
using SpecialLine = std::string (*)(const EC5_Context&);
// The line of a deflection kind into out; whether the kind's check is active.
using DeflectionLine = bool (*)(const EC5_Context&, int kind, std::string& out);

struct ValueKey {
    std::string_view name;
    KeyForm form;
    int number = 0;     // row (woodeu's code), text or line kind
    SHORT fireRow = 0;  // FireRow only (woodeu's code)
    VerifyLine verify = nullptr;
    SpecialLine special = nullptr;
    DeflectionLine deflection = nullptr;
};

constexpr ValueKey R3(std::string_view name, int row) { return {name, KeyForm::Row3, row}; }
constexpr ValueKey R2(std::string_view name, int row) { return {name, KeyForm::Row2, row}; }
constexpr ValueKey T(std::string_view name, int text) { return {name, KeyForm::Text, text}; }
constexpr ValueKey F(std::string_view name, SHORT fireRow, int row)
{
    return {name, KeyForm::FireRow, row, fireRow};
}
constexpr ValueKey D(std::string_view name, int kind, DeflectionLine line)
{
    return {name, KeyForm::Deflection, kind, 0, nullptr, nullptr, line};
}
constexpr ValueKey V(std::string_view name, VerifyLine line) { return {name, KeyForm::Verify, 0, 0, line}; }
constexpr ValueKey S(std::string_view name, SpecialLine line)
{
    return {name, KeyForm::Special, 0, 0, nullptr, line};
}

// "symbol = value" of a fire row, whether the table shows it or not.
std::string FireRowLine(const EC5_Context& context, SHORT row);

// FillReportKeys with the module's own rows before these.
int FillReportKeysWith(std::span<const ValueKey> own, const EC5_Context& context, const std::string& key,
                       std::string& first);

}  // namespace mainreport
}  // namespace timberfw
