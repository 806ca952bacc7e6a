// The presence tests, worked values and worked texts of the BS result items that a plain record
// field cannot state. Forces are asked of the host on every call (N positive in compression).
#pragma once

#include <string>

#include "common/codefw/results/tab_record.h"

namespace steeluk::items {

using TAB_Record = codefw::TAB_Record;

// Internal forces at the host's current point.
double AxialForce(TAB_Record& results);
double MomentY(TAB_Record& results);
double MomentZ(TAB_Record& results);
double ShearY(TAB_Record& results);
double ShearZ(TAB_Record& results);

// Items 1 to 71.
bool FamilyEighteen(TAB_Record& results);        // items 13, 14
bool ThirdElement(TAB_Record& results);          // items 15, 16: families 1, 2, 3, 18
bool WebShearFamily(TAB_Record& results);        // items 24-26
bool ClassFour(TAB_Record& results);             // item 29
bool ClassFourBentY(TAB_Record& results);        // item 30
bool ClassFourBentZ(TAB_Record& results);        // item 31
bool SemiCompactBentY(TAB_Record& results);      // item 32
bool SemiCompactBentZ(TAB_Record& results);      // item 33
bool EffectiveHeading(TAB_Record& results);      // item 28
bool BucklingHeading(TAB_Record& results);       // item 36: N > 0 and an axis checked
bool CompressedY(TAB_Record& results);           // items 37-46
bool CompressedZ(TAB_Record& results);           // items 47-56
bool LtbConsidered(TAB_Record& results);         // item 57
bool LtbUpperLength(TAB_Record& results);        // item 58
bool LtbLowerLength(TAB_Record& results);        // item 59
// Items 60-69: LTB considered and the field above 1e-6.
bool LtbLambdaL0(TAB_Record& results);
bool LtbLambdaBase(TAB_Record& results);
bool LtbParamU(TAB_Record& results);
bool LtbIndexX(TAB_Record& results);
bool LtbFactorV(TAB_Record& results);
bool LtbLambdaLT(TAB_Record& results);
bool LtbPeLT(TAB_Record& results);
bool LtbPhiLT(TAB_Record& results);
bool LtbPb(TAB_Record& results);

// Items 72 to 134.
bool ShearOrMomentY(TAB_Record& results);       // item 73 (1e-6)
bool ShearOrMomentZ(TAB_Record& results);       // item 80
bool ShearOrMomentYAny(TAB_Record& results);    // item 91 (0)
bool ShearOrMomentZAny(TAB_Record& results);    // item 96
bool BentYCompressed(TAB_Record& results);      // item 76: My and N > 1e-6
bool BentZCompressed(TAB_Record& results);      // items 83, 85
bool CompressionAbove(TAB_Record& results);     // items 88-90: N > 1e-6
bool MemberChecked(TAB_Record& results);        // item 114
bool AnyForce(TAB_Record& results);
bool VerdictShown(TAB_Record& results);         // items 133, 134: a force, or a point not checkable

// Worked values; a quotient over a divisor at or below 1e-12 is no number, which shows empty.
double SystemLengthY(TAB_Record& results);  // -f: f times the member length
double SystemLengthZ(TAB_Record& results);
double EffectiveLengthY(TAB_Record& results);  // segment length times the effective-length factor
double EffectiveLengthZ(TAB_Record& results);
double FlangeWidth(TAB_Record& results);       // ratio times thickness
double Element3Width(TAB_Record& results);
double WebDepth(TAB_Record& results);
double ShearLimit(TAB_Record& results);        // item 24: 62 or 70 times epsilon by the family
double AxialResistance(TAB_Record& results);   // item 87: Pc in compression, else Pt
double SmallerPc(TAB_Record& results);         // item 90
double PlasticMomentY(TAB_Record& results);    // items 92, 97: S py
double PlasticMomentZ(TAB_Record& results);
double ElasticMomentY(TAB_Record& results);    // items 93, 98
double ElasticMomentZ(TAB_Record& results);

// Worked texts.
std::string MaterialName(TAB_Record& results);
std::string FlangeClassText(TAB_Record& results);
std::string Element3ClassText(TAB_Record& results);
std::string WebClassText(TAB_Record& results);
std::string SectionClassText(TAB_Record& results);
std::string CurveTextY(TAB_Record& results);
std::string CurveTextZ(TAB_Record& results);
std::string ClauseByFamily(TAB_Record& results);  // language text 224 or 223
std::string WebShearText(TAB_Record& results);    // item 26
std::string EffectiveHeadingText(TAB_Record& results);
// Items 9 to 12: language text Family18 for family 18, else Other.
template <int Family18, int Other>
std::string TextByFamily18(TAB_Record& results)
{
    return results.LoadText(FamilyEighteen(results) ? Family18 : Other);
}

std::string AxialSymbol(TAB_Record& results);  // item 72: "Fc" or "Ft"
std::string AxialResistanceSymbol(TAB_Record& results);
std::string AxialResistanceText(TAB_Record& results);
std::string AxialResistanceClause(TAB_Record& results);
std::string AxialMomentFormulaY(TAB_Record& results);  // items 109-111 and their clause
std::string AxialMomentFormulaZ(TAB_Record& results);
std::string AxialBiaxialFormula(TAB_Record& results);
std::string AxialMomentClause(TAB_Record& results);
std::string ShearZFormula(TAB_Record& results);  // item 113: Vb when it is not 0
std::string ShearZClause(TAB_Record& results);
std::string LateralFormulaB(TAB_Record& results);  // items 130, 131: 0.5 on the term when LTB is off
std::string LateralBiaxialFormulaB(TAB_Record& results);
// Item 134: the verdict by the status, which a ratio that is no number cannot pass.
std::string FinalVerdict(TAB_Record& results);

}  // namespace steeluk::items
