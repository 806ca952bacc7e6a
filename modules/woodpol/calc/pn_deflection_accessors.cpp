/*
 * Translates the host's definition and results record into the types the deflection search works
 * on, and carries the results back. Settings go one way only, while the text block is loaded
 * before use and stored after it through the same two member-pointer tables, so both directions
 * cover the same fields. The states of the checks and the read-part mark share one double of the
 * record, so they are packed and unpacked apart from the tables.
 */
#include "modules/woodpol/calc/pn_deflection_accessors.h"

#include <string>

namespace woodpol {
namespace {

// The values and texts the search's block and the record's text block share, by name.
#define PN_BLOCK_FIELD(name) {&PN_DeflectionTextBlock::name, &CODE_ResultText::name}
constexpr struct {
    double PN_DeflectionTextBlock::*block;
    double CODE_ResultText::*text;
} kPnBlockDoubles[] = {
    PN_BLOCK_FIELD(DeflFinY),         PN_BLOCK_FIELD(DeflFinZ),  PN_BLOCK_FIELD(DispX),
    PN_BLOCK_FIELD(DispY),            PN_BLOCK_FIELD(DeflFinYZ), PN_BLOCK_FIELD(DeflFinYNoCamber),
    PN_BLOCK_FIELD(DeflInstY),        PN_BLOCK_FIELD(DeflInstYNoCamber), PN_BLOCK_FIELD(DeflFinZNoCamber),
    PN_BLOCK_FIELD(DeflInstZ),        PN_BLOCK_FIELD(DeflInstZNoCamber),
};
// Strings need their own table because a pointer to member is bound to one member type.
constexpr struct {
    std::string PN_DeflectionTextBlock::*block;
    std::string CODE_ResultText::*text;
} kPnBlockTexts[] = {
    PN_BLOCK_FIELD(TextFinY),  PN_BLOCK_FIELD(TextFinZ),  PN_BLOCK_FIELD(TextDispX), PN_BLOCK_FIELD(TextDispY),
    PN_BLOCK_FIELD(TextFinYZ), PN_BLOCK_FIELD(TextInstY), PN_BLOCK_FIELD(TextInstZ),
};
#undef PN_BLOCK_FIELD

}  // namespace

void PnDeflectionAccessors::GetComponentCase(int step, int index, int* loadCase, double* factor)
{
    in_.GetComponentCase(step, index, loadCase, factor);
}

std::string PnDeflectionAccessors::GetCaseText(int loadCase, int item, int flag)
{
    std::string text;
    in_.GetCaseText(text, loadCase, item, flag);
    return text;
}

PN_DeflectionSettings DeflectionSettingsOf(const MembDefRecord& d, double memberLength)
{
    PN_DeflectionSettings s;
    // Any nonzero switch counts as on, 1 and -1 alike.
    s.DispXOn = d.DispXOn != 0, s.DispYOn = d.DispYOn != 0;
    s.DeflYOn = d.DeflYOn != 0, s.DeflZOn = d.DeflZOn != 0, s.DeflYZOn = d.DeflYZOn != 0;
    s.DeflInstYOn = d.DeflInstYOn != 0, s.DeflInstZOn = d.DeflInstZOn != 0;
    // Limits are copied unchecked; AllowedDeflection later refuses a divisor such as 0, which
    // leaves a switched-on check not checkable.
    s.DispXLimit = d.DispXLimit, s.DispYLimit = d.DispYLimit;
    s.DeflYLimit = d.DeflYLimit, s.DeflZLimit = d.DeflZLimit, s.DeflYZLimit = d.DeflYZLimit;
    s.DeflInstYLimit = d.DeflInstYLimit, s.DeflInstZLimit = d.DeflInstZLimit;
    s.MemberLength = memberLength;
    s.TimbClass = d.TimbClass;
    s.CamberOn = d.CamberOn != 0;
    s.CamberMode = d.CamberMode;
    s.CamberY = d.CamberY, s.CamberZ = d.CamberZ;
    return s;
}

PN_DeflectionTextBlock DeflectionBlockOf(const CODE_ResultText& text)
{
    PN_DeflectionTextBlock block;
    block.States = DecodeDeflectionStates(text.DeflectionStates);
    // Decoding the states drops the mark, so it is read separately from the same stored word.
    block.ReadPart = HoldsReadPart(text.DeflectionStates);
    for (const auto& field : kPnBlockDoubles) block.*field.block = text.*field.text;
    for (const auto& field : kPnBlockTexts) block.*field.block = text.*field.text;
    return block;
}

void StoreDeflectionBlock(const PN_DeflectionTextBlock& block, CODE_ResultText& text)
{
    // A block with a NotSearched check loses its ReadPart mark here, since that word carries none.
    text.DeflectionStates = EncodeDeflectionStates(block.States, block.ReadPart);
    for (const auto& field : kPnBlockDoubles) text.*field.text = block.*field.block;
    for (const auto& field : kPnBlockTexts) text.*field.text = block.*field.block;
}

}  // namespace woodpol
