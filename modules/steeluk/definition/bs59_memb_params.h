// The BS 5950 code parameters of one member: the leading block of steeluk's member definition,
// copied whole between the definition and the parameter object, and streamed with the
// definition, the fields no operation reads included.
#pragma once

#include <array>

#include "common/codefw/picture_coefficients.h"
#include "platform/com/types.h"

namespace steeluk {

// Buckling type (SuppCondY, SuppCondZ) of a member that does not buckle about the axis.
inline constexpr SHORT kNoBucklingType = 9;
// LaterBuck: lateral-torsional buckling is not checked.
inline constexpr SHORT kLaterBuckNotChecked = 2;

struct BS59_MembParams {
    SHORT SuppCondY = kNoBucklingType;  // buckling picture index about y
    SHORT SuppCondZ = kNoBucklingType;
    double CoefY = 1.0;  // effective-length factors; -1.0: not a fixed multiple of the length
    double CoefZ = 1.0;
    SHORT TypCoefmLT = 0;  // moment-factor pictures 0..5; any other value takes the user value
    SHORT TypCoefmY = 0;
    SHORT TypCoefmZ = 0;
    SHORT LoadLevel = 2;  // carried, copied and streamed
    double LoadLevelValue = 1.0;
    SHORT LaterBuck = 0;  // 0 beam table, 1 cantilever table, 2 not checked
    SHORT UppFlange = 1;  // restraint types of the flanges
    double UppFlangeCoef = 1.0;
    SHORT LowFlange = 1;
    double LowFlangeCoef = 1.0;
    LONG Thermique = 1;  // nonzero hot-finished, 0 cold-formed
    SHORT BsShort1 = 1;  // carried, copied and streamed
    SHORT BsShort2 = 1;
    double CoefmLT = -1.0;  // user values of the moment factors
    double CoefmY = -1.0;
    double CoefmZ = -1.0;
    double Anetto = 1.0;   // net-area factor
    double Avnetto = 1.0;  // net shear-area factor
    double BsFactor1 = 1.0;  // carried, copied and streamed
    double BsFactor2 = 1.1;
    double BsFactor3 = 1.25;
    SHORT CurveY = 0;  // 0 from the section, 1..4 strut curves a..d
    SHORT CurveZ = 0;

    // Field by field; doubles compare as numbers.
    bool operator==(const BS59_MembParams&) const = default;
};

// The effective-length factors of the buckling pictures 0..11 (the module's picture kind 0): -1.0
// for the types whose factor comes from the adjoining members.
inline constexpr std::array<double, 12> kBucklingPictureFactors{1.0, 0.85, 1.2, 0.7, -1.0, -1.0,
                                                                -1.0, 0.9, 0.8, 1.0, -1.0, 1.0};

// Coefficients of the moment-factor pictures by index: mLT (kind 3) and m (kind 4). -1 marks the
// pictures whose factor comes from the moments (0: the end moments, 5: the quarter points).
inline constexpr std::array<double, 6> kMomentFactorLTPictures{-1.0, 0.925, 0.85, 0.925, 0.744, -1.0};
inline constexpr std::array<double, 6> kMomentFactorPictures{-1.0, 0.95, 0.9, 0.95, 0.8, -1.0};

// The values of the load-level pictures (kind 5); codefw::kCoefficientUserFactor where the user
// gives the value.
inline constexpr std::array<double, 5> kLoadLevelPictureValues{1.0, codefw::kCoefficientUserFactor, 0.0,
                                                               codefw::kCoefficientUserFactor, -1.0};

// The effective-length factor of a buckling type: the factor of its picture, -1.0 for the types
// whose length is typed in or found otherwise, 1.0 for every type without a picture.
double BucklingTypeFactor(SHORT type);

}  // namespace steeluk
