// The SNiP results record of one check of one calculation point: what the checks found, as the
// results object reads it back. Strengths, stresses and moduli in Pa, lengths in m. The default
// of a field is its value after Reset.
#pragma once

#include <array>

#include "common/codefw/not_checkable.h"
#include "common/codefw/results/code_result_text.h"
#include "platform/com/types.h"

namespace steelru {

using CODE_ResultText = codefw::CODE_ResultText;

// The fields that Reset restores.
struct CODE_ResultFields {
    LONG Status = 1;  // 1 within RatioLimit, 0 exceeded, -1 a limit check failed, -2 not checkable
    double SlendernessY = 0.0;
    double SlendernessZ = 0.0;
    double Ratio = 0.0;
    double RatioLimit = 1.0;
    LONG Flags = 0;
    LONG SlendernessChecked = 0;
    SHORT SectionFamily = -1;
    SHORT StressState = -1;
    SHORT BucklingOnY = 1;
    SHORT BucklingOnZ = 1;
    std::array<double, 14> Stresses{};
    SHORT GoverningFibreY = 0;
    SHORT GoverningFibreZ = 0;
    double Spare1 = 0.0;
    double WebRatio = 0.0;
    double WebRatio2 = 0.0;
    double LoadedFlangeValue = 0.0;
    SHORT CompressedFlange = 0;
    double WarpingConstant = 0.0;
    double TorsionConstant = 0.0;
    double FlangeRatio = 1.0;
    double FlangeRatio2 = 0.0;
    double FlangeRatio3 = 0.0;
    double Ry = 0.0;
    double Elasticity = 0.0;
    double ShearModulus = 0.0;
    double ModulusY1 = 0.0;
    double GammaCStrength = 1.0;
    double GammaCStability = 1.0;
    double ModulusY2 = 0.0;
    double ModulusY = 0.0;
    double ModulusZ1 = 0.0;
    double ModulusZ2 = 0.0;
    double ModulusZ = 0.0;
    SHORT StrengthIndex = 0;
    std::array<double, 23> StrengthRatios{};
    SHORT StrengthCase = 0;
    std::array<double, 2> StrengthAux{};
    SHORT StabilityIndex = 0;
    std::array<double, 6> StabilityRatios{};
    SHORT StabilityCase = 0;
    std::array<double, 5> StabilityAux{};
    std::array<double, 9> LtbValues{0.0, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    std::array<double, 6> EccentricityY{0.0, 0.0, 0.0, 1.0, 1.0, 0.0};
    std::array<double, 6> EccentricityZ{0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
    double LambdaY = 0.0;
    double LambdaZ = 0.0;
    double PhiAux = 0.0;
    double LambdaBarY = 0.0;
    double LambdaBarZ = 0.0;
    double PhiMin = 1.0;
    double PhiY = 1.0;
    double PhiZ = 1.0;
    double SectionProp10 = 0.0;
    double SectionProp11 = 0.0;
    double SectionProp13 = 0.0;
    std::array<double, 2> TableArgs{};  // Af, Aw of the point's last table-73 or table-66 lookup; 0 when none ran
    std::array<double, 2> ShearDivisors{};
    double PlasticN = 1.0;
    double PlasticCx = 0.0;
    double PlasticCy = 0.0;
    std::array<double, 2> FibreFactors{};
    double MisesSigma = 0.0;
    double LimitSlendernessY = 0.0;
    double LimitSlendernessZ = 0.0;
    double GammaN = 1.0;
    double Spare4 = 0.0;
    std::array<double, 4> WebCritical{};
    std::array<double, 7> WebLimits{};
};

// Flag bits of CODE_ResultFields::Flags.
inline constexpr LONG kFlagNoFlexuralBuckling = 0x1;
inline constexpr LONG kFlagNoLateralBuckling = 0x2;
inline constexpr LONG kFlagLocalStability = 0x100;
inline constexpr LONG kFlagUnsupportedSection = 0x200;

// Status of a point, as the check answers it.
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusLimitFailed = -1;
inline constexpr LONG kStatusNotCheckable = -2;

inline constexpr CODE_ResultFields kSnipResultDefaults{};

struct CODE_Result : CODE_ResultFields {
    // Not touched by Reset (a new record starts them at 0) and the text block.
    LONG MisesPoint = 0;
    double Ru = 0.0;
    double Rs = 0.0;
    // textValue1 and textValue2 carry the point selection (point_selection.h); textValue3 the
    // reason of a point not checkable, which the record has no field of its own for.
    CODE_ResultText ResultText;

    void Reset() { static_cast<CODE_ResultFields&>(*this) = kSnipResultDefaults; }

    // The language string of why the point was not checkable; 0 for none, and for a stored value
    // that is no such number.
    LONG NotCheckableReason() const
    {
        return codefw::StoredReason(ResultText.textValue3);
    }
    void SetNotCheckableReason(LONG reason) { ResultText.textValue3 = static_cast<double>(reason); }
};

}  // namespace steelru
