// steeljp keeps the host's four selection integers in the storage of textValue1 (first,
// second) and textValue2 (third, fourth) of the results text block. The results object takes
// them back from the two doubles it reads.
#pragma once

#include "common/codefw/calc/point_selection.h"
#include "modules/steeljp/calc/code_result.h"

namespace steeljp {

using codefw::PointSelection;

// The store hook over the text block.
class TextSelectionStore final : public codefw::PointSelectionStore {
public:
    explicit TextSelectionStore(CODE_ResultText& text) : text_(text) {}
    void Store(const codefw::PackedSelection& packed) override;
    codefw::PackedSelection Load() const override;

private:
    CODE_ResultText& text_;
};

void StorePointSelection(const PointSelection& selection, CODE_ResultText& text);
PointSelection LoadPointSelection(const CODE_ResultText& text);

}  // namespace steeljp
