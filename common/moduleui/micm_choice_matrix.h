// The click rules of a matrix-style control: row i says what a click on item i does to each
// item ('C' toggle, 'R' unselect, 'S' select, anything else nothing).
#pragma once

#include <string>
#include <string_view>

namespace moduleui {

class MIcmChoiceMatrix {
public:
    static constexpr char kPad = ' ';

    MIcmChoiceMatrix() = default;
    // count × count characters from text; a short text is padded with kPad.
    MIcmChoiceMatrix(int count, std::string_view text);

    // kPad outside the matrix.
    char At(int row, int column) const;
    bool Empty() const { return cells_.empty(); }
    const std::string& Cells() const { return cells_; }

private:
    int count_ = 0;
    std::string cells_;
};

}  // namespace moduleui
