/*
 * Moves the point selection between its unpacked form and two doubles of the text block; codefw
 * does the packing, and the code here settles only where each double lies.
 */
#include "modules/steeljp/calc/point_selection.h"

namespace steeljp {
namespace {

codefw::PackedSelection PackedOf(const CODE_ResultText& text)
{
    return {text.textValue1, text.textValue2};
}

}  // namespace

void TextSelectionStore::Store(const codefw::PackedSelection& packed)
{
    // PackedOf must read the pair back in this same order.
    text_.textValue1 = packed.first;
    text_.textValue2 = packed.second;
}

codefw::PackedSelection TextSelectionStore::Load() const
{
    return PackedOf(text_);
}

void StorePointSelection(const PointSelection& selection, CODE_ResultText& text)
{
    TextSelectionStore store(text);
    codefw::StorePointSelection(selection, store);
}

PointSelection LoadPointSelection(const CODE_ResultText& text)
{
    return codefw::UnpackPointSelection(PackedOf(text));
}

}  // namespace steeljp
