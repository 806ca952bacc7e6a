// The presence tests, worked values and worked texts of the SNiP result items that a plain record
// field cannot state. Forces and section properties are asked of the host on every call.
#pragma once

#include <string>

#include "common/codefw/results/tab_record.h"

namespace steelru::items {

using TAB_Record = codefw::TAB_Record;

// Language strings of the verdicts.
inline constexpr int kTextFails = 21234;
inline constexpr int kTextPasses = 21235;
inline constexpr int kTextLimitReached = 21236;
inline constexpr int kTextLimitExceeded = 21298;

// Internal forces at the host's current point (N positive in compression).
double AxialForce(TAB_Record& results);
double MomentY(TAB_Record& results);
double MomentZ(TAB_Record& results);
double ShearY(TAB_Record& results);
double ShearZ(TAB_Record& results);

// Presence tests. A force counts when its magnitude is above 1e-6; Compression wants N itself
// above 1e-6.
bool HasAxialForce(TAB_Record& results);
bool HasMomentY(TAB_Record& results);
bool HasMomentZ(TAB_Record& results);
bool HasShearY(TAB_Record& results);
bool HasShearZ(TAB_Record& results);
bool AnyForce(TAB_Record& results);
bool Compression(TAB_Record& results);
bool WebChecked(TAB_Record& results);     // limit conditional slenderness of the web > 0
bool FlangeChecked(TAB_Record& results);  // the same of the flange
bool LocalChecked(TAB_Record& results);   // either
bool AreaIsReduced(TAB_Record& results);  // a reduced area differs from the section area
bool PlasticFactorShownY(TAB_Record& results);
bool PlasticFactorShownZ(TAB_Record& results);
bool ShearStressY(TAB_Record& results);  // Qy and a shear area along y
bool ShearStressZ(TAB_Record& results);
bool LateralBuckling(TAB_Record& results);  // asked for and applicable
bool LateralBucklingUnequal(TAB_Record& results);  // and a singly symmetric I
bool LateralBucklingCompressed(TAB_Record& results);
bool Buckled(TAB_Record& results);  // compressive stress and either axis checked
bool BuckledY(TAB_Record& results);
bool BuckledZ(TAB_Record& results);
bool AxialBuckledY(TAB_Record& results);  // any N and the y axis checked
bool AxialBuckledZ(TAB_Record& results);
bool EccentricY(TAB_Record& results);  // compression with My
bool EccentricZ(TAB_Record& results);
bool ReducedEccentricityY(TAB_Record& results);
bool ReducedEccentricityZ(TAB_Record& results);
bool OutOfPlaneFactorY(TAB_Record& results);  // item 73
bool OutOfPlaneFactorZ(TAB_Record& results);  // item 85
bool AnyCheckGoverns(TAB_Record& results);
bool StrengthChecked(TAB_Record& results);
bool StabilityChecked(TAB_Record& results);
bool SlendernessChecked(TAB_Record& results);
// Singly symmetric I-sections (families 6, 7, 18, 20).
bool UnequalFlanges(TAB_Record& results);
// The checks worked with a reduced area: the section's area is larger than the reduced one.
bool WorkedWithReducedArea(TAB_Record& results);

// Worked values.
double GammaU(TAB_Record& results);  // 1.3 for members designed with Ru
double WebDepth(TAB_Record& results);
double WebSlendernessLimit(TAB_Record& results);
double FlangeWidth(TAB_Record& results);
double FlangeSlendernessLimit(TAB_Record& results);
double PlasticFactorY(TAB_Record& results);
double PlasticFactorZ(TAB_Record& results);
double AxialStress(TAB_Record& results);
double BuckLengthY(TAB_Record& results);  // as the member definition holds it
double BuckLengthZ(TAB_Record& results);
double EffectiveLengthY(TAB_Record& results);  // radius of gyration times slenderness
double EffectiveLengthZ(TAB_Record& results);
double LocalStabilityRatio(TAB_Record& results);

// Item 114: the slenderness over its limit of the axis that governs. A limit at or below 0 gives
// 1.0 for a slenderness of 0 and no finite ratio otherwise.
struct SlendernessSelection {
    double ratio = 0.0;
    bool limitMissing = false;  // the governing axis has no limit above 0
};
SlendernessSelection SelectSlenderness(TAB_Record& results);
double SlendernessRatio(TAB_Record& results);

// Worked texts.
std::string LoadLevelValue(TAB_Record& results);
std::string LoadLevelDescription(TAB_Record& results);
std::string PlasticSymbolY(TAB_Record& results);
std::string PlasticDescriptionY(TAB_Record& results);
std::string PlasticReferenceY(TAB_Record& results);
std::string PlasticSymbolZ(TAB_Record& results);
std::string PlasticDescriptionZ(TAB_Record& results);
std::string PlasticReferenceZ(TAB_Record& results);
std::string WebClause(TAB_Record& results);          // items 14 to 17
std::string LateralBucklingTable(TAB_Record& results);  // items 56, 57, 59
std::string SlendernessClause(TAB_Record& results);  // items 66, 78, 114
std::string LocalStabilityFormula(TAB_Record& results);
std::string LocalStabilityVerdict(TAB_Record& results);
std::string MisesFormula(TAB_Record& results);
std::string PlasticNMyFormula(TAB_Record& results);
std::string PlasticNMzFormula(TAB_Record& results);
std::string PlasticNMyMzFormula(TAB_Record& results);
std::string ShearYplFormula(TAB_Record& results);
std::string ShearZplFormula(TAB_Record& results);
std::string SlendernessFormula(TAB_Record& results);
std::string SlendernessVerdict(TAB_Record& results);
std::string AxialBucklingFormula(TAB_Record& results);  // item 115
std::string EccentricYFormula(TAB_Record& results);     // item 117
std::string EccentricZFormula(TAB_Record& results);     // item 118
std::string OutOfPlaneYzFormula(TAB_Record& results);   // item 123
std::string OutOfPlaneZyFormula(TAB_Record& results);   // item 124
std::string BiaxialFormula(TAB_Record& results);        // item 125
std::string FinalVerdict(TAB_Record& results);

}  // namespace steelru::items
