// The host's point selection rides in the results text block: four 32-bit integers in argument
// order, little-endian, in the storage of textValue1 (first, second) and textValue2 (third,
// fourth). The results object takes them back from the two doubles it reads.
#pragma once

#include <array>

#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

using PointSelection = std::array<LONG, 4>;

void StorePointSelection(const PointSelection& selection, CODE_ResultText& text);
PointSelection LoadPointSelection(const CODE_ResultText& text);

}  // namespace steeljp
