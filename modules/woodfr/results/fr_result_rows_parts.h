// The parts woodfr's results table is made of: the cells in which its rows differ from woodeu's,
// and the rows it has of its own.
#pragma once

#include <span>

#include "common/timberfw/ec5_result_rows.h"

namespace woodfr {

// One text cell of a row (by woodfr's code) that differs from woodeu's row.
struct FrCellText {
    SHORT code = 0;
    timberfw::TextCell timberfw::ResultRow::*cell = nullptr;
    timberfw::TextCell text{};
};

std::span<const FrCellText> FrCellTexts();
std::span<const timberfw::ResultRow> FrOwnRows();

}  // namespace woodfr
