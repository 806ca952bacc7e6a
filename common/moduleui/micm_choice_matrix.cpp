/*
 * Keeps the click rules as one string of count × count characters, row after row.
 */
#include "common/moduleui/micm_choice_matrix.h"

#include <algorithm>
#include <cstddef>

#include "common/moduleui/micm_layout.h"

namespace moduleui {

MIcmChoiceMatrix::MIcmChoiceMatrix(int count, std::string_view text)
{
    // A refused count leaves count_ at 0, so At answers kPad for every cell.
    if (count <= 0 || count > kIcmMaxItems) return;
    count_ = count;
    const auto size = static_cast<std::size_t>(count) * static_cast<std::size_t>(count);
    cells_.assign(size, kPad);
    std::copy_n(text.begin(), std::min(size, text.size()), cells_.begin());
}

char MIcmChoiceMatrix::At(int row, int column) const
{
    if (row < 0 || row >= count_ || column < 0 || column >= count_) return kPad;
    // With count 3, row 1 and column 2 is character 5.
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(count_) + static_cast<std::size_t>(column)];
}

}  // namespace moduleui
