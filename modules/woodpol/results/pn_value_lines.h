// woodpol's value lines of the report keys as data (each key names the result item whose cells it
// shows and the shape of its line), its verification-line keys, and the buckling and
// lateral-buckling state that the report's conditions and the results dialog read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"

namespace woodpol {

struct PnValueLineRow {
    enum class Shape : unsigned char {
        WithUnit,     // "symbol = value unit" of columns 1, 2, 3 of a present item
        WithoutUnit,  // "symbol = value" of columns 1, 2 of a present item
        FireSwitched, // in fire "symbol = value" of fireItem, else the line WithoutUnit of item
        Method,       // "symbol : description" of item 13
        Moisture,     // item 20 present: the gap filled or open
        ProtSides,    // in fire: the sides protected from fire
        ModulusY,     // in fire: Wy of the residual section
        ModulusZ,     // in fire: Wz of the residual section
        Verif         // verification line `item`
    };
    std::string_view name;
    Shape shape;
    SHORT item;
    SHORT fireItem = 0;
};

std::span<const PnValueLineRow> PnValueLineRows();
// The report's value key of a row's name, which shows the row's line; null for any other key.
const codefw::ValueKey* FindPnValueLineKey(std::string_view key);
// 1 and the row's line for a row's name (emptied first); else 0 and an empty line.
int PnValueLine(codefw::RTF_Results& results, std::string_view key, std::string& line);

// The definition's support condition of an axis when the point is compressed (sigma c > 0) and
// buckling about the axis was checked; else 7, no buckling.
SHORT PnBuckTypeY(codefw::TAB_Record& results);
SHORT PnBuckTypeZ(codefw::TAB_Record& results);
// 1 when lateral buckling was asked and checked; else 0.
SHORT PnLatBuckChecked(codefw::TAB_Record& results);

}  // namespace woodpol
