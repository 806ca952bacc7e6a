// The presence tests, computed values and computed texts of the AIJ-ASD 05 result items that a
// plain record field cannot state. Forces are asked from the host on every call.
#pragma once

#include <string>

#include "modules/steeljp/results/tab_record.h"

namespace steeljp::aij {

// Internal forces at the host's current point (N positive in compression).
double AxialForce(TAB_Record& results);
double MomentY(TAB_Record& results);
double MomentZ(TAB_Record& results);
double ShearY(TAB_Record& results);
double ShearZ(TAB_Record& results);

// Presence tests.
bool WidthThicknessChecked(TAB_Record& results);  // either limit > 0
bool LateralBucklingChecked(TAB_Record& results);
bool CompressionBuckled(TAB_Record& results);     // compression and either flag
bool CompressionBuckledY(TAB_Record& results);
bool CompressionBuckledZ(TAB_Record& results);
bool CompressionUnbuckled(TAB_Record& results);   // compression, neither axis checked
bool AxialBuckledY(TAB_Record& results);           // abs(N) > 1e-6 and y flag
bool AxialBuckledZ(TAB_Record& results);
bool AnyForce(TAB_Record& results);
bool HasAxialForce(TAB_Record& results);
bool AxialCompression(TAB_Record& results);  // N > 1e-6
bool HasMomentY(TAB_Record& results);
bool HasMomentZ(TAB_Record& results);
bool HasShearY(TAB_Record& results);
bool HasShearZ(TAB_Record& results);
bool HasShear(TAB_Record& results);
bool HasSectionCase(TAB_Record& results);
bool HasAnyCheckCase(TAB_Record& results);       // section, shear or member case
bool HasSectionOrShearCase(TAB_Record& results);
bool HasStabilityCheck(TAB_Record& results);     // member case or slenderness limit
bool SlendernessChecked(TAB_Record& results);

// Computed values.
double WebDepth(TAB_Record& results);    // d = d/tw * tw
double FlangeWidth(TAB_Record& results); // b = b/tf * tf
double BuckLengthY(TAB_Record& results); // as the member definition holds it
double BuckLengthZ(TAB_Record& results);
double SlendernessRatio(TAB_Record& results);  // item 83

// Computed texts.
std::string AxialSymbol(TAB_Record& results);
std::string AxialDescription(TAB_Record& results);
std::string FlangeCheckDescription(TAB_Record& results);
std::string WebCheckDescription(TAB_Record& results);
std::string EquivalentStressFormula(TAB_Record& results);
std::string SlendernessVerdict(TAB_Record& results);
std::string SlendernessFormula(TAB_Record& results);
std::string AxialBucklingFormula(TAB_Record& results);
std::string BiaxialBendingFormula(TAB_Record& results);
std::string AxialMomentYFormula(TAB_Record& results);
std::string AxialMomentZFormula(TAB_Record& results);
std::string AxialBiaxialFormula(TAB_Record& results);
std::string UnityVerdict(TAB_Record& results);

}  // namespace steeljp::aij
