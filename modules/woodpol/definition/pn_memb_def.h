// woodpol's member definition: the code parameters of one timber member, with the defaults of a
// fresh record, as its checks, its stream and its keys read them. Lengths in m; the fire
// duration in hours, the user's charring rate in mm/min, angles in degrees. Plain value type:
// copies are deep.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/modulecore/point_lists.h"
#include "platform/com/types.h"

namespace woodpol {

// Buckling types of SuppCondY/Z (picture kind 0): 7 no flexural buckling in that direction, 8
// the lengths from the axis's point list; 1000 a host condition without a picture, the user's
// coefficient.
inline constexpr SHORT kNoFlexuralBucklingType = 7;
inline constexpr SHORT kBuckTypeFromPoints = 8;
inline constexpr SHORT kUserCoefficientType = 1000;
// Flange types of UppFlange/LowFlange (picture kind 2): 3 the user's coefficient, 4 no lateral
// buckling for that edge, 5 the bracing points from the flange's point list.
inline constexpr SHORT kFlangeTypeUser = 3;
inline constexpr SHORT kFlangeTypeFromPoints = 5;

// Bits of FireFlags.
inline constexpr SHORT kFireSpeed = 1;   // charring rate given by the user
inline constexpr SHORT kFireCarbon = 2;  // corner rounding
inline constexpr SHORT kFireMethod = 4;  // 1: reduced properties, 0: reduced cross-section
inline constexpr SHORT kComposeY = 8;    // built-up member about y
inline constexpr SHORT kComposeZ = 16;   // built-up member about z

struct MembDefRecord {
    // Buckling, lateral buckling, built-up members, fire, tapered beam.
    SHORT SuppCondY = kNoFlexuralBucklingType;
    SHORT SuppCondZ = kNoFlexuralBucklingType;
    double CoefY = 1.0;
    double CoefZ = 1.0;
    SHORT LoadLevel = 1;
    double AuxFactor = 1.0;
    SHORT LaterBuck = 0;
    SHORT UppFlange = 0;
    double UppFlangeCoef = 1.0;
    SHORT LowFlange = 0;
    double LowFlangeCoef = 1.0;
    LONG AuxMode = 0;
    double Anetto = 1.0;
    double gammaM0 = 1.3;
    double AuxValue = 0.0;
    double Fire_speedval = 0.0;
    double Fire_resist = 0.0;
    SHORT TimbClass = 1;
    SHORT AuxShort = 0;
    SHORT FourrType = 0;  // bit 1 FourrTypeY, bit 2 FourrTypeZ
    SHORT LEffect = 0;    // y: 1 bit 1, 2 bit 4; z: 1 bit 2, 2 bit 8
    SHORT FireFlags = 0;
    SHORT FireSides = 0;  // bits 1, 2, 4, 8: Fire_side1..4 not exposed
    SHORT MoisFull = 0;
    SHORT DoVerify = 0;
    SHORT CurveType = 0;
    double CurveAngle = 0.0;
    SHORT IntBracesFlags = 3;  // bit 1 (y), bit 2 (z): connector positions relative to the length
    std::vector<double> IntBracesY;
    std::vector<double> IntBracesZ;

    // Camber and calculation points.
    LONG DeflOption = 0;
    LONG IsPipe = 0;
    LONG CamberOn = 0;
    LONG CamberMode = 0;
    double CamberY = 0.0;
    double CamberZ = 0.0;
    LONG PointsFlags = 255;
    std::array<SHORT, modulecore::kPointListCount> PointsSel{};  // the points editor's selection of each list
    modulecore::PointLists PointLists{};  // 1: about y, 2: about z, 3: upper, 4: lower flange

    // Name, lengths, deflection checks.
    std::string Name;
    double SystemLengthY = -1.0;  // negative: minus a factor of the member length
    double SystemLengthZ = -1.0;
    LONG DispXOn = 0;
    LONG DispYOn = 0;
    LONG DeflYOn = 0;
    LONG DeflZOn = 0;
    LONG DeflYZOn = 0;
    LONG DeflInstYOn = 0;
    LONG DeflInstZOn = 0;
    double DispXLimit = 150.0;
    double DispYLimit = 150.0;
    double DeflYLimit = 200.0;
    double DeflZLimit = 200.0;
    double DeflYZLimit = 200.0;
    double DeflInstYLimit = 300.0;
    double DeflInstZLimit = 300.0;
    LONG AuxFlag = 0;

    // Field by field; doubles compare as numbers (a NaN field never compares equal).
    bool operator==(const MembDefRecord&) const = default;
};

}  // namespace woodpol
