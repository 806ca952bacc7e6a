// The value lines of steelno's report keys as data: each key names the result item whose cells
// it shows and the shape of its line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"

namespace steelno {

class RES_Results;

struct ValueLineRow {
    enum class Shape : unsigned char {
        WithUnit,      // "symbol = value unit" of columns 1, 2, 3
        WithoutUnit,   // "symbol = value" of columns 1, 2
        SectionClass,  // "text 505 = class" of the item's column 2
        LatBuckLength, // item 42 (upper flange compressed) or 43, with unit
    };
    std::string_view name;
    Shape shape;
    SHORT item;
};

std::span<const ValueLineRow> ValueLineRows();
// The row of a key; null when the key is no value line.
const ValueLineRow* FindValueLine(std::string_view key);
// The report's value key of a row's name, which shows the row's line; null for any other key.
const codefw::ValueKey* FindValueLineKey(std::string_view key);

}  // namespace steelno
