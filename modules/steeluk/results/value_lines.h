// The value lines of steeluk's report keys as data: each key names the result item whose cells it
// shows and the shape of its line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"

namespace steeluk {

class RES_Results;

struct ValueLineRow {
    enum class Shape : unsigned char {
        WithUnit,       // "symbol = value unit" of columns 1, 2, 3
        WithoutUnit,    // "symbol = value" of columns 1, 2
        SectionClass,   // "text 81 = class" of the item's column 2
        LatBuckLength,  // item 58 (length kind 1) or 59, with unit
        ShearOrBuckling // item 101 when present, else 100, with unit
    };
    std::string_view name;
    Shape shape;
    SHORT item;
};

std::span<const ValueLineRow> ValueLineRows();
// The report's value key of a row's name, which shows the row's line; null for any other key.
const codefw::ValueKey* FindValueLineKey(std::string_view key);

// The line of one present item, "symbol = value unit" or "symbol = value"; empty when the item is
// absent, and at a point not checkable for every item but the host's forces.
void PointItemLine(RES_Results& results, SHORT item, bool withUnit, std::string& line);

}  // namespace steeluk
