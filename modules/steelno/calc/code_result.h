// The NS results record of one check of one calculation point: what the checks found, as the
// results object reads it back. Forces in N, moments in N*m, stresses and strengths in Pa, lengths
// in m (section properties in m^2, m^3, m^4, m^6); ratios and factors have none. A field's
// initial value is its value after ResetResults; the fields ResetResults keeps are marked.
#pragma once

#include <string>

#include "platform/com/types.h"

namespace steelno {

// Flags of CheckFlags.
inline constexpr LONG kFlagSlendernessLimit = 1;     // the limit slenderness is reached about y or z
inline constexpr LONG kFlagNoFlexuralBuckling = 2;   // tension, or neither axis checked
inline constexpr LONG kFlagNoLateralBuckling = 4;    // no My at the point
inline constexpr LONG kFlagUnsupportedShape = 8;     // a shape the checks have no rule for
inline constexpr LONG kFlagNoEffectiveSection = 16;  // class 4 without effective properties
// Class 1 or 2 bent about the axis without the host's plastic modulus: the elastic one taken.
inline constexpr LONG kFlagElasticModulusY = 32;
inline constexpr LONG kFlagElasticModulusZ = 64;

// Status of a point, as the check answers it.
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusLimitFailed = -1;
inline constexpr LONG kStatusNotCheckable = -2;

struct CODE_Result {
    // Longs, in stream order (16-bit fields travel as sign-extended longs).
    LONG Status = 1;
    LONG CheckFlags = 0;
    SHORT SectionFamily = -1;
    SHORT ForceCase = -1;
    SHORT BuckActiveY = 1;
    SHORT BuckActiveZ = 1;
    SHORT SectionClass = 1;
    SHORT PartClassA = 0;  // kept
    SHORT PartClassB = 0;  // kept
    SHORT PartClassC = 0;  // kept
    SHORT PartClassD = 0;  // kept
    SHORT CompressedFlange = 0;
    SHORT UfsGoverning = 0;
    SHORT UfsShearGoverning = 0;
    SHORT UfbGoverning = 0;
    SHORT UfbLtActive = 0;

    // Doubles, in stream order.
    double SlendernessYOut = 0.0;
    double SlendernessZOut = 0.0;
    double Ratio = 0.0;
    double RatioLimit = 1.0;
    double Reserved1 = 0.0;
    double Reserved2 = 0.0;
    double SigmaN = 0.0;
    double SigmaNTension = 0.0;
    double SigmaMyTop = 0.0;
    double SigmaMzLeft = 0.0;
    double SigmaMyBottom = 0.0;
    double SigmaMzRight = 0.0;
    double SigmaMyTopB = 0.0;
    double SigmaMzLeftB = 0.0;
    double SigmaMyBottomB = 0.0;
    double SigmaMzRightB = 0.0;
    double PartRatioA = 0.0;  // kept
    double PartRatioB = 0.0;  // kept
    double PartRatioC = 0.0;  // kept
    double BuckFactorY = 0.0;
    double BuckFactorZ = 0.0;
    double LambdaY = 0.0;
    double LambdaZ = 0.0;
    double LambdaRelY = 0.0;
    double LambdaRelZ = 0.0;
    double LambdaRelLT = 0.0;
    double LambdaRelMax = 0.0;
    double KY = 1.0;
    double KZ = 1.0;
    double KLT = 1.0;
    double NplD = 0.0;
    double NuD = 0.0;
    double NtD = 0.0;
    double NcD = 0.0;
    double NkdY = 0.0;
    double NkdZ = 0.0;
    double Nkd = 0.0;
    double LengthLT = 0.0;
    double ExpAlpha = 0.0;
    double ExpBeta = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double Iw = 0.0;
    double It = 0.0;
    double MuY = 0.0;
    double MuZ = 0.0;
    double MuLT = 0.0;
    double MplDY = 0.0;
    double MplDZ = 0.0;
    double MelDY = 0.0;
    double MelDZ = 0.0;
    double MdY = 0.0;
    double MdZ = 0.0;
    double MNdY = 0.0;
    double MNdZ = 0.0;
    double MVdY = 0.0;
    double MVdZ = 0.0;
    double MbD = 0.0;
    double MeffLT = 0.0;
    double Mcr = 0.0;
    double VdY = 0.0;
    double VdZ = 0.0;
    double ChiY = 1.0;
    double ChiZ = 1.0;
    double ChiMin = 1.0;
    double PartRatioD = 1.0;
    double PartRatioE = 1.0;
    double PhiLT = 0.0;
    double ChiLT = 1.0;
    double LoadLevelZg = 0.0;
    double GammaM0 = 1.1;
    double GammaM1 = 1.1;
    double GammaM2 = 1.25;
    double BetaA = 0.0;
    double BetaW = 0.0;
    double BetaMY = 0.0;
    double BetaMZ = 0.0;
    double BetaMLT = 0.0;
    double BetaMLT2 = 0.0;
    double Reserved3 = 0.0;
    double Fy = 0.0;
    double Fu = 0.0;
    double E = 0.0;
    double G = 0.0;
    double WelY = 0.0;
    double WplY = 0.0;
    double WelZ = 0.0;
    double WplZ = 0.0;
    double WeffY = 0.0;
    double WeffZ = 0.0;
    double Aeff = 0.0;
    double AvY = 0.0;
    double AvZ = 0.0;
    double ENy = 0.0;
    double ENz = 0.0;
    double CurveY = 0.0;
    double CurveZ = 0.0;
    double AlphaY = 0.0;
    double AlphaZ = 0.0;
    double PhiY = 0.0;
    double PhiZ = 0.0;
    double Reserved4 = 0.0;
    double Reserved5 = 0.0;
    double Reserved6 = 0.0;
    double Reserved7 = 0.0;
    double Reserved8 = 0.0;
    double UfsN = 0.0;
    double UfsMy = 0.0;
    double UfsMz = 0.0;
    double UfsNMy = 0.0;
    double UfsNMz = 0.0;
    double UfsBiax = 0.0;
    double UfsVy = 0.0;
    double UfsVz = 0.0;
    double UfsMyVz = 0.0;
    double UfsMzVy = 0.0;
    double UfsNMyVz = 0.0;
    double UfbN = 0.0;
    double UfbMy = 0.0;
    double UfbMyMz = 0.0;
    double UfbNM = 0.0;
    double UfbNMLt = 0.0;
    double MdYfl = 0.0;
    double Reserved9 = 0.0;  // kept
    double Reserved10 = 0.0;  // kept
    double Reserved11 = 0.0;  // kept
    double Reserved12 = 0.0;  // kept
    double Reserved13 = 0.0;  // kept
    double Reserved14 = 0.0;  // kept

    // Strings: the checks set none.
    std::string Text1;
    std::string Text2;
    std::string Text3;
    std::string Text4;

    // Every field to its reset value; the kept fields (PartClassA..D, PartRatioA..C,
    // Reserved9..14) and the texts stay.
    void ResetResults();

    // The language string of why the point was not checkable (carried in Reserved3, which no
    // check sets and every reset clears; Reserved9/10 hold the host's point selection and
    // Reserved11..14 the deflections); 0 for none, and for a stored value that is no such number.
    LONG NotCheckableReason() const;
    void SetNotCheckableReason(LONG reason) { Reserved3 = static_cast<double>(reason); }

    bool operator==(const CODE_Result&) const = default;
};

}  // namespace steelno
