// The cells in which woodfr's rows differ from woodeu's: the annex's clause references (its
// numbering of the EN 1995-1-1 clauses, the material standard by kind) and its descriptions.
#include "modules/woodfr/results/fr_result_rows_parts.h"

namespace woodfr {
namespace {

using timberfw::Choice;
using timberfw::Lit;
using timberfw::Pick;
using timberfw::ResultRow;
using timberfw::Text;
using timberfw::TextCell;

constexpr TextCell ResultRow::*kFrReference = &ResultRow::reference;
constexpr TextCell ResultRow::*kFrDescription = &ResultRow::description;

// Material values cite the product standard of the host's material kind.
constexpr TextCell kFrMaterialStandard = Pick(Choice::kMaterialKind, Lit("[EN 338]"), Lit("[EN 1194]"), Lit("[EN 14374]"));

// The annex's library gives 24579 to a message of its detailed checks and 24578 to kl: the
// material factor and the surface protection are described by its 24615 and 24614.
constexpr FrCellText kFrCellTexts[] = {
    {1, kFrDescription, Text(24615)},
    {1, kFrReference, Text("[2.4.1]")},
    {2, kFrReference, kFrMaterialStandard},
    {3, kFrReference, kFrMaterialStandard},
    {4, kFrReference, kFrMaterialStandard},
    {5, kFrReference, kFrMaterialStandard},
    {6, kFrReference, kFrMaterialStandard},
    {7, kFrReference, kFrMaterialStandard},
    {8, kFrReference, kFrMaterialStandard},
    {9, kFrReference, kFrMaterialStandard},
    {10, kFrReference, kFrMaterialStandard},
    {18, kFrDescription, Text(24614)},
    // Tapered, curved and pitched beams: stresses, strengths, factors and geometry.
    {48, kFrReference, Text("[6.4.2(2)]")},
    {49, kFrReference, Pick(Choice::kTaperedEdge, Lit("[6.4.2(2)]"), Lit("[6.4.3(3)]"))},
    {50, kFrReference, Text("[6.4.3(6)]")},
    {62, kFrReference, Text("[6.4.2]")},
    {63, kFrReference, Text("[6.4.2]")},
    {64, kFrReference, Text("[6.4.2]")},
    {78, kFrReference, Text("[6.4.3(5)]")},
    {79, kFrReference, Text("[6.4.3(4)]")},
    {80, kFrReference, Text("[6.4.3(6)]")},
    {81, kFrReference, Text("[6.4.3(6)]")},
    {82, kFrReference, Text("[6.4.3(8)]")},
    {83, kFrReference, Text("[6.7]")},
    {84, kFrReference, Text("[6.4.3(4)]")},
    {85, kFrReference, Text("[6.4.3(4)]")},
    {86, kFrReference, Text("[6.4.3]")},
};

}  // namespace

std::span<const FrCellText> FrCellTexts() { return kFrCellTexts; }

}  // namespace woodfr
