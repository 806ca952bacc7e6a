// The value lines of steelru's report keys as data: each key names the result item (or the first
// present of two) whose cells it shows, and the shape of its line.
#pragma once

#include <span>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steelru/calc/code_result.h"

namespace steelru {

struct ValueLineRow {
    enum class Shape : unsigned char {
        WithUnit,     // "symbol = value unit" of columns 1, 2, 3
        WithoutUnit,  // "symbol = value" of columns 1, 2
        Symbol,       // the row's own symbol, then "= value unit" of columns 2, 3
    };
    std::string_view name;
    Shape shape;
    SHORT item;
    SHORT fallback = 0;           // shown when item is absent; 0 none
    const char* symbol = nullptr;  // Symbol
    // The line is shown only when this holds of the record; none: always.
    bool (*shown)(const CODE_Result&) = nullptr;
};

std::span<const ValueLineRow> ValueLineRows();
// The row of a key; null when the key is no value line.
const ValueLineRow* FindValueLine(std::string_view key);
// The report's value key of a row's name, which shows the row's line; null for any other key.
const codefw::ValueKey* FindValueLineKey(std::string_view key);

}  // namespace steelru
