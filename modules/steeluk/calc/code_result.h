// The BS 5950 results record of one check of one calculation point: what the checks found, as
// the results object reads it back. Forces in N, moments in N*m, stresses and strengths in Pa,
// lengths in m (section properties in m^2, m^3, m^4, m^6); ratios and factors have none. A
// field's initial value is its value after Reset; the fields Reset keeps are marked.
#pragma once

#include <cstdint>

#include "common/codefw/results/code_result_text.h"
#include "platform/com/types.h"

namespace steeluk {

// Flags of Flags.
inline constexpr LONG kFlagSlendernessLimit = 0x1;     // the limit slenderness is reached about y or z
inline constexpr LONG kFlagNoMemberBuckling = 0x2;     // no compression, or neither axis checked
inline constexpr LONG kFlagNoLateralBuckling = 0x4;    // no lateral-torsional buckling check, for one of:
inline constexpr LONG kFlagLtbNoMoment = 0x400;        // ... no My at the point, and no lateral ratio formed
inline constexpr LONG kFlagLtbNoCompressedFlange = 0x800;  // ... no flange in compression free to buckle
inline constexpr LONG kFlagLtbNotSusceptible = 0x1000;     // ... a section that does not buckle laterally
inline constexpr LONG kFlagUnsupportedShape = 0x8;     // a shape the checks have no rule for
inline constexpr LONG kFlagLtbSkippedShape = 0x10;     // lateral-torsional buckling skipped for the shape
inline constexpr LONG kFlagLtbNoFamilyRule = 0x20;     // ... not available for the family
inline constexpr LONG kFlagSlenderWebShear = 0x80;     // shear above 0.6 Vb of a slender web
inline constexpr LONG kFlagSlenderFlangeRange = 0x100; // a slender flange beyond the effective-section rule
inline constexpr LONG kFlagNoEffectiveSection = 0x200; // slender, and no effective-section rule for the shape
// The point fails in shear, and its checks of the moments are not checkable: their reason is kept
// as a point not checkable keeps it.
inline constexpr LONG kFlagMomentChecksNotEvaluable = 0x2000;
// The bits of an axis left out of the buckling check on purpose lie above these
// (codefw::kLeftOutFlagMask).

// Status of a point, as the check answers it.
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusLimitFailed = -1;
inline constexpr LONG kStatusNotCheckable = -2;

// Strut curve letters.
inline constexpr std::int8_t kCurveA = 'a';

struct CODE_Result {
    // Head.
    LONG Status = kStatusPassed;
    double SlendernessY = 0.0;  // copies of LambdaY, LambdaZ made at the end of the check
    double SlendernessZ = 0.0;
    double Ratio = 0.0;  // max(UFS, UFB)
    double RatioLimit = 1.0;
    LONG Flags = 0;
    SHORT SectionFamily = -1;
    SHORT ForceCase = -1;
    SHORT BucklingY = 1;  // 1: flexural buckling about y is checked
    SHORT BucklingZ = 1;

    // Point stresses.
    double StressSpare1 = 0.0;
    double StressSpare2 = 0.0;
    double SigmaNc = 0.0;
    double SigmaNt = 0.0;
    double SigmaMy1 = 0.0;
    double SigmaMz1 = 0.0;
    double SigmaMy2 = 0.0;
    double SigmaMz2 = 0.0;
    double SigmaMy1Scaled = 0.0;
    double SigmaMz1Scaled = 0.0;
    double SigmaMy2Scaled = 0.0;
    double SigmaMz2Scaled = 0.0;

    // Classification.
    SHORT SectionClass = 1;
    SHORT WebClass = 1;
    SHORT FlangeClass = 1;
    SHORT Element3Class = 1;
    SHORT Element4Class = 1;
    SHORT WebShearClass = 1;  // 4: the web is checked for shear buckling
    double WebRatio = 0.0;       // kept
    double Web2Ratio = 0.0;      // kept
    double Element4Ratio = 0.0;  // kept
    double Element3Ratio = 0.0;  // kept

    // Buckling and section properties.
    double LambdaY = 0.0;
    double LambdaZ = 0.0;
    double FactorY = 0.0;  // effective-length factors used; 1.0 for an axis not checked
    double FactorZ = 0.0;
    double RobertsonY = 0.0;
    double RobertsonZ = 0.0;
    double LengthLT = 0.0;
    SHORT LengthLTKind = 0;  // 1 upper, 2 lower flange
    double WarpingConstant = 0.0;
    double TorsionConstant = 0.0;
    double FlangeRatio = 1.0;
    double Flange2Ratio = 1.0;
    double BetaW = 0.0;
    double Py = 0.0;
    // No check sets it: it carries why the point was not checkable (NotCheckableReason).
    double StrengthSpare = 0.0;
    double ModulusE = 0.0;
    double ModulusG = 0.0;
    double Zy = 0.0;  // elastic modulus about y (the smaller fibre)
    double Sy = 0.0;  // plastic modulus about y
    double Zz = 0.0;
    double Sz = 0.0;
    double ZeffY = 0.0;
    double ZeffZ = 0.0;
    double Aeff = 0.0;
    double AvY = 0.0;  // shear areas for Fvy and Fvz
    double AvZ = 0.0;
    double ShiftY = 0.0;
    double ShiftZ = 0.0;

    // Section-strength ratios.
    SHORT GoverningUFS = 0;
    double UfsNc = 0.0;
    double UfsNt = 0.0;
    double UfsMy = 0.0;
    double UfsMz = 0.0;
    double UfsMyMz = 0.0;
    double UfsNMy = 0.0;
    double UfsNMz = 0.0;
    double UfsNMyMz = 0.0;
    SHORT GoverningShear = 0;
    double UfsVy = 0.0;
    double UfsVz = 0.0;

    // Member-buckling ratios: the A forms of families 4, 10 and 17, the B forms of 11 to 16.
    SHORT GoverningUFB = 0;
    double UfbMy = 0.0;
    double UfbN = 0.0;
    double UfbSpare = 0.0;
    double UfbNMyMz = 0.0;
    SHORT GoverningLTB = 0;
    double UfbNMyMzLT = 0.0;
    double UfbNyMyA = 0.0;
    double UfbNzMyA = 0.0;
    double UfbNzMzA = 0.0;
    double UfbNyMzA = 0.0;
    double UfbNyMyMzA = 0.0;
    double UfbNzMyMzA = 0.0;
    double UfbNMyMzA = 0.0;
    double UfbNyMyB = 0.0;
    double UfbNzMyB = 0.0;
    double UfbNzMzB = 0.0;
    double UfbNyMzB = 0.0;
    double UfbNyMyMzB = 0.0;
    double UfbNzMyMzB = 0.0;
    double UfbNMyMzB = 0.0;
    double UfbSpare1 = 0.0;
    double UfbSpare2 = 0.0;
    double UfbSpare3 = 0.0;
    double UfbSpare4 = 0.0;
    double UfbSpare5 = 0.0;

    // Classification limits and lateral-torsional buckling.
    double FlangeLimit1 = 0.0;
    double FlangeLimit2 = 0.0;
    double FlangeLimit3 = 0.0;
    double WebLimit1 = 0.0;
    double WebLimit2 = 0.0;
    double WebLimit3 = 0.0;
    double LimitExtra1 = 0.0;
    double LimitExtra2 = 0.0;
    double SeffY = 0.0;
    double SeffZ = 0.0;
    double LambdaL0 = 0.0;
    double BucklingParamU = 0.0;
    double TorsionalIndexX = 0.0;
    double SlendernessFactorV = 0.0;
    double LambdaLT = 0.0;
    double Mb = 0.0;
    double EtaLT = 0.0;
    double PeLT = 0.0;
    double PhiLT = 0.0;
    double Pb = 0.0;
    double FactorMLT = 1.0;
    double MomentLT = 0.0;

    // Compression strength.
    double PeY = 0.0;
    double PeZ = 0.0;
    double EtaY = 0.0;
    double EtaZ = 0.0;
    double PhiY = 0.0;
    double PhiZ = 0.0;
    double PcY = 0.0;
    double PcZ = 0.0;
    double PcyResistance = 0.0;
    double PczResistance = 0.0;
    std::int8_t CurveY = kCurveA;
    std::int8_t CurveZ = kCurveA;

    // Moment factors and resistances.
    double FactorMy = 1.0;
    double FactorMyz = 1.0;
    double FactorMz = 1.0;
    double MyMax = 0.0;
    double MzMax = 0.0;
    double PvY = 0.0;
    double PvZ = 0.0;
    double ShearSpare1 = 0.0;
    double ShearSpare2 = 0.0;
    double PyZy1 = 0.0;
    double PyZy2 = 0.0;
    double McY1 = 0.0;
    double McY2 = 0.0;
    double MomentSpare1 = 0.0;
    double MomentSpare2 = 0.0;
    double PyZz1 = 0.0;
    double PyZz2 = 0.0;
    double McZ1 = 0.0;
    double McZ2 = 0.0;
    double Pc = 0.0;
    double Pt = 0.0;
    double Vb = 0.0;
    double WebThickness = 0.0;
    double FlangeThickness = 0.0;
    double Element3Thickness = 0.0;
    double Epsilon = 1.0;
    double LambdaBase = 1.0;

    // Kept. textValue1 and textValue2 carry the host's point selection (point_selection.h),
    // textValue3..6 the deflection y, z and displacement x, y values, text1..4 their texts.
    codefw::CODE_ResultText ResultText;

    // Every field to its reset value; the kept fields and the text block stay.
    void Reset();

    // The language string of why the point was not checkable (StrengthSpare); 0 for none, and
    // for a stored value that is no such number.
    LONG NotCheckableReason() const;
    void SetNotCheckableReason(LONG reason) { StrengthSpare = static_cast<double>(reason); }

    // Field by field; doubles compare as numbers.
    bool operator==(const CODE_Result&) const = default;
};

}  // namespace steeluk
