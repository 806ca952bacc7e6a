// The quantities of the SNiP results record by the names the result items, lines and report keys
// use, each read from where the record keeps it. The record packs most of them into arrays; this
// is the one place that knows which element holds which quantity.
#pragma once

#include "modules/steelru/calc/code_result.h"

namespace steelru::snip {

using R = CODE_Result;

// Governing indices and switches.
inline LONG CheckFlags(const R& r) { return r.Flags; }
inline bool MisesUsesTauY(const R& r) { return r.MisesPoint != 0; }  // point 1 takes the shear along y
// Opens the stability heading on its own, so a member checked only for its limit slenderness, with
// both stability indices at zero, still gets its heading and row.
inline bool LimitSlendernessActive(const R& r) { return r.SlendernessChecked != 0; }
// The item rules compare this number directly: 1, 3, 5 and 7 allow the plastic factor about y, 2,
// 3, 6 and 7 the one about z, and 0 and 8 make the axial row read the tension stress. Renumbering
// the cases means changing those lists too.
inline SHORT ForceCase(const R& r) { return r.StressState; }
// Zero means that no such check governs; the strength heading is hidden only while this and
// UfsShearGoverning are both zero.
inline SHORT UfsGoverning(const R& r) { return r.StrengthIndex; }
inline SHORT UfsShearGoverning(const R& r) { return r.StrengthCase; }
inline SHORT UfbGoverning(const R& r) { return r.StabilityIndex; }
inline SHORT UfbOutGoverning(const R& r) { return r.StabilityCase; }

// Stresses (Pa).
inline double TauYMid(const R& r) { return r.Stresses[0]; }
inline double TauZMid(const R& r) { return r.Stresses[1]; }
inline double TauYMax(const R& r) { return r.Stresses[2]; }
inline double TauZMax(const R& r) { return r.Stresses[3]; }
// Positive in compression. The flexural buckling rows test this sign, so turning the convention
// round in the record would hide them for compressed members.
inline double SigmaN(const R& r) { return r.Stresses[4]; }
inline double SigmaNTension(const R& r) { return r.Stresses[5]; }
// The four bending stresses alternate between the axes: elements 6 and 8 belong to My, 7 and 9 to
// Mz, so the two fibres of one moment are not neighbours.
inline double SigmaMyTop(const R& r) { return r.Stresses[6]; }
inline double SigmaMzLeft(const R& r) { return r.Stresses[7]; }
inline double SigmaMyBottom(const R& r) { return r.Stresses[8]; }
inline double SigmaMzRight(const R& r) { return r.Stresses[9]; }
inline double SigmaMises(const R& r) { return r.MisesSigma; }
// The shear pair is stored z first, the normal pair y first. The local check about y combines
// Sigcry with Tcrz, so it needs elements 2 and 0, and the one about z needs 3 and 1.
inline double TauCrZ(const R& r) { return r.WebCritical[0]; }
inline double TauCrY(const R& r) { return r.WebCritical[1]; }
inline double SigmaCrY(const R& r) { return r.WebCritical[2]; }
inline double SigmaCrZ(const R& r) { return r.WebCritical[3]; }

// Material and factors.
inline double E(const R& r) { return r.Elasticity; }
inline double G(const R& r) { return r.ShearModulus; }
inline double GammaC1(const R& r) { return r.GammaCStrength; }
inline double GammaC2(const R& r) { return r.GammaCStability; }

// Strength ratios.
inline double UfsNc(const R& r) { return r.StrengthRatios[0]; }
inline double UfsNt(const R& r) { return r.StrengthRatios[1]; }
inline double UfsMy(const R& r) { return r.StrengthRatios[2]; }
inline double UfsMz(const R& r) { return r.StrengthRatios[3]; }
inline double UfsMyMz(const R& r) { return r.StrengthRatios[4]; }
inline double UfsNMy(const R& r) { return r.StrengthRatios[5]; }
inline double UfsNMz(const R& r) { return r.StrengthRatios[6]; }
inline double UfsNMyMz(const R& r) { return r.StrengthRatios[7]; }
inline double UfsMises(const R& r) { return r.StrengthRatios[8]; }
inline double UfsMisesLocY(const R& r) { return r.StrengthRatios[9]; }
inline double UfsMisesLocZ(const R& r) { return r.StrengthRatios[10]; }
// Shares a single result row with LocStabFlange; the row shows the larger of the two.
inline double LocStabWeb(const R& r) { return r.StrengthRatios[11]; }
inline double LocStabFlange(const R& r) { return r.StrengthRatios[12]; }
inline double UfsQypl(const R& r) { return r.StrengthRatios[13]; }
inline double UfsQzpl(const R& r) { return r.StrengthRatios[14]; }
// From here to element 20 a plastic ratio sits 13 places after its elastic counterpart: My at 2
// and 15, NMyMz at 7 and 20. A positive value here also makes PlasticFactorY show C1Y in place of
// CY.
inline double UfsMypl(const R& r) { return r.StrengthRatios[15]; }
inline double UfsMzpl(const R& r) { return r.StrengthRatios[16]; }
inline double UfsMyMzpl(const R& r) { return r.StrengthRatios[17]; }
inline double UfsNMypl(const R& r) { return r.StrengthRatios[18]; }
inline double UfsNMzpl(const R& r) { return r.StrengthRatios[19]; }
inline double UfsNMyMzpl(const R& r) { return r.StrengthRatios[20]; }
inline double UfsMyplLoc(const R& r) { return r.StrengthRatios[21]; }
inline double UfsMzplLoc(const R& r) { return r.StrengthRatios[22]; }
inline double UfsQy(const R& r) { return r.StrengthAux[0]; }
inline double UfsQz(const R& r) { return r.StrengthAux[1]; }

// Stability ratios.
inline double UfbMy(const R& r) { return r.StabilityRatios[0]; }
inline double UfbN(const R& r) { return r.StabilityRatios[1]; }
// A value above zero also brings out the eta and phi-e rows about y. The number ending these names
// is the formula number printed in the clause of the check row.
inline double UfbNMy51(const R& r) { return r.StabilityRatios[2]; }
inline double UfbNMz51(const R& r) { return r.StabilityRatios[3]; }
inline double UfbNMy54(const R& r) { return r.StabilityRatios[4]; }
inline double UfbNMz54(const R& r) { return r.StabilityRatios[5]; }
// The formula of this check divides by Fiz, so a nonzero value shows the factor c among the z
// rows; UfbNMzy56, with Fiy, does the same among the y rows.
inline double UfbNMyz56(const R& r) { return r.StabilityAux[0]; }
inline double UfbNMzy56(const R& r) { return r.StabilityAux[1]; }
inline double UfbNMyz61(const R& r) { return r.StabilityAux[2]; }
inline double UfbNMzy61(const R& r) { return r.StabilityAux[3]; }
inline double UfbNMyMz62(const R& r) { return r.StabilityAux[4]; }

// Lateral-torsional buckling.
inline double LatBuckLength(const R& r) { return r.LoadedFlangeValue; }
inline double LatBuckAlfa(const R& r) { return r.LtbValues[0]; }
inline double LatBuckPsi(const R& r) { return r.LtbValues[1]; }
inline double LatBuckPhi1(const R& r) { return r.LtbValues[2]; }
inline double LatBuckPhi2(const R& r) { return r.LtbValues[3]; }
inline double LatBuckPhiB(const R& r) { return r.LtbValues[4]; }
inline double LatBuckPhiBC(const R& r) { return r.LtbValues[5]; }
inline double LatBuckB(const R& r) { return r.LtbValues[6]; }
inline double LatBuckC(const R& r) { return r.LtbValues[7]; }
inline double LatBuckD(const R& r) { return r.LtbValues[8]; }

// Eccentric compression.
inline double RelEccY(const R& r) { return r.EccentricityY[0]; }
inline double RelEccEffY(const R& r) { return r.EccentricityY[1]; }
inline double MomentDesignY(const R& r) { return r.EccentricityY[2]; }
inline double EtaY(const R& r) { return r.EccentricityY[3]; }
inline double PhiEY(const R& r) { return r.EccentricityY[4]; }
// One factor serves both axes, and -1.0 in it keeps its rows hidden. The z array holds PhiEYZ at
// this place, so the two arrays run parallel only up to element 4.
inline double CoefC(const R& r) { return r.EccentricityY[5]; }
inline double RelEccZ(const R& r) { return r.EccentricityZ[0]; }
inline double RelEccEffZ(const R& r) { return r.EccentricityZ[1]; }
inline double MomentDesignZ(const R& r) { return r.EccentricityZ[2]; }
inline double EtaZ(const R& r) { return r.EccentricityZ[3]; }
inline double PhiEZ(const R& r) { return r.EccentricityZ[4]; }
inline double PhiEYZ(const R& r) { return r.EccentricityZ[5]; }

// Flexural buckling.
inline double LambdaLimitY(const R& r) { return r.LimitSlendernessY; }
inline double LambdaLimitZ(const R& r) { return r.LimitSlendernessZ; }

// Local stability: plate thicknesses (m), actual and limit slenderness, the area of the
// stability checks.
inline double WebThickness(const R& r) { return r.SectionProp10; }
// The thickness of the flange whose overhang was checked: of the unequal-flange I (the one section
// with a FlangeRatio3), its second flange's when that one's ratio was the one checked.
inline double FlangeThickness(const R& r)
{
    // The equality is exact, so it relies on the checked ratio being the same double as one of the
    // two flange ratios. With ratios 8 and 10 and a checked 10, the second flange is taken; with 8
    // and 8 the last test fails and the first flange's thickness is used.
    const bool second = r.FlangeRatio3 > 0.0 && r.WebLimits[1] == r.FlangeRatio3 && r.WebLimits[1] != r.FlangeRatio;
    return second ? r.SectionProp13 : r.SectionProp11;
}
inline double WebSlenderness(const R& r) { return r.WebLimits[0]; }
inline double FlangeSlenderness(const R& r) { return r.WebLimits[1]; }
inline double WebLambdaBar(const R& r) { return r.WebLimits[2]; }
// A positive limit is what shows the web rows, zero hides them. It is on the lambda-bar scale, so
// WebSlendernessLimit multiplies it by sqrt(E/Ry) before it can stand beside WebSlenderness.
inline double WebLambdaBarLimit(const R& r) { return r.WebLimits[4]; }
inline double FlangeLambdaBarLimit(const R& r) { return r.WebLimits[5]; }
inline double AreaReduced(const R& r) { return r.WebLimits[6]; }

// Plastic factors (the record's x is our y).
inline double PlasticExponent(const R& r) { return r.PlasticN; }
inline double CY(const R& r) { return r.PlasticCx; }
inline double CZ(const R& r) { return r.PlasticCy; }
inline double C1Y(const R& r) { return r.FibreFactors[0]; }
inline double C1Z(const R& r) { return r.FibreFactors[1]; }

}  // namespace steelru::snip
