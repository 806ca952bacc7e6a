// The presence tests, worked values and worked texts of the NS result items that a plain record
// field cannot state. Forces are asked of the host on every call (N positive in compression).
#pragma once

#include <string>

#include "common/codefw/results/tab_record.h"

namespace steelno::items {

using TAB_Record = codefw::TAB_Record;

// Internal forces at the host's current point.
double AxialForce(TAB_Record& results);
double MomentY(TAB_Record& results);
double MomentZ(TAB_Record& results);
double ShearY(TAB_Record& results);
double ShearZ(TAB_Record& results);

// Presence tests; the threshold of each is the item's own (0 or 1e-6).
bool SecondFlange(TAB_Record& results);         // item 11: families with a second flange ratio
bool FlexuralBuckling(TAB_Record& results);     // item 14: any N and an axis checked
bool CompressedY(TAB_Record& results);          // items 15-24: N > 0, y checked
bool CompressedBentY(TAB_Record& results);      // items 25-27: and My
bool CompressedZ(TAB_Record& results);          // items 28-37
bool CompressedBentZ(TAB_Record& results);      // items 38-40
bool LateralBuckling(TAB_Record& results);      // asked for and My at the point
bool LateralUpperFlange(TAB_Record& results);   // item 42
bool LateralLowerFlange(TAB_Record& results);   // item 43
bool EffectiveShift(TAB_Record& results);       // items 57, 58: compression in class 4
bool CompressionAbove(TAB_Record& results);     // item 66: N > 1e-6
bool BendingOrShearY(TAB_Record& results);      // item 68
bool BendingOrShearZ(TAB_Record& results);      // item 75
bool LateralInTension(TAB_Record& results);     // item 70
bool BendingRatioY(TAB_Record& results);        // item 71: force cases 3, 5, 7
bool BendingRatioZ(TAB_Record& results);        // item 78: force cases 3, 6, 7
bool AxialAndMomentY(TAB_Record& results);      // item 72
bool AxialAndMomentZ(TAB_Record& results);      // item 79
bool StabilityChecked(TAB_Record& results);     // item 95
bool AnyForce(TAB_Record& results);             // items 101, 102

// Worked values; a quotient over a divisor at or below 1e-12 is no number, which shows empty.
double LengthY(TAB_Record& results);  // the definition's lengths, made absolute by its reader
double LengthZ(TAB_Record& results);
double BucklingLengthY(TAB_Record& results);  // segment length times the buckling-length factor
double BucklingLengthZ(TAB_Record& results);
double AxialOverNkdY(TAB_Record& results);
double AxialOverNkdZ(TAB_Record& results);
double AxialOverNcd(TAB_Record& results);
double MomentOverResistanceY(TAB_Record& results);  // by the section class; 1..4 only
double MomentOverResistanceZ(TAB_Record& results);
double AxialResistance(TAB_Record& results);  // item 64: NtD for N at most 1e-6, else NcD

// Worked texts.
std::string MaterialName(TAB_Record& results);
std::string SectionClassText(TAB_Record& results);
std::string WarpingConstant(TAB_Record& results);  // Iw in the section unit to the sixth
std::string WarpingUnit(TAB_Record& results);
std::string MomentFactorClause(TAB_Record& results);  // items 47, 48: by the load type about y
std::string AxialResistanceSymbol(TAB_Record& results);
std::string AxialResistanceDescription(TAB_Record& results);
std::string AxialResistanceClause(TAB_Record& results);
// Items 69 and 76: the description, and that the elastic modulus stood in for a plastic one the
// host did not give.
std::string BendingResistanceDescriptionY(TAB_Record& results);
std::string BendingResistanceDescriptionZ(TAB_Record& results);

}  // namespace steelno::items
