// steelno's member definition: the code parameters of one member in the field order the module
// keeps them, with the defaults a new record starts with. Plain value types: copies are deep.
//
// Four-entry fields (lengths, deflection checks and limits, point lists) are counted 1..4 in the
// texts; entry k is index k - 1 here. The point lists and their flag word are those of
// modulecore/point_lists.h.
#pragma once

#include <array>
#include <string>

#include "common/codefw/buck_axis_block.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/text_source.h"
#include "platform/com/types.h"

namespace steelno {

using modulecore::kPointListCount;
using modulecore::PointList;
using modulecore::PointPair;
using modulecore::TextSource;

inline constexpr int kLengthCount = 4;

// Buckling types (SuppCondY, SuppCondZ): 11 makes no flexural-buckling check about the axis, 13
// takes the lengths from the axis's point list; 1000 is a host condition without a picture.
inline constexpr SHORT kNoBucklingType = 11;
inline constexpr SHORT kBuckTypeFromPoints = 13;
inline constexpr SHORT kUnknownBuckType = 1000;
// Flange types (UppFlange, LowFlange): 3 a user coefficient, 5 the lengths from the point list.
inline constexpr SHORT kFlangeTypeUser = 3;
inline constexpr SHORT kFlangeTypeFromPoints = 5;

// The NS code parameters.
struct NS_MembParams {
    SHORT SuppCondY = kNoBucklingType;
    SHORT SuppCondZ = kNoBucklingType;
    double CoefY = 1.0;  // buckling-length factors
    double CoefZ = 1.0;
    SHORT LoadY = 0;  // load types about y and z (moment diagrams), 0..4
    SHORT LoadZ = 0;
    SHORT LoadLevel = 2;  // 0..4
    double LoadLevelValue = 1.0;
    SHORT LaterBuck = 0;  // nonzero: lateral-torsional buckling is checked
    SHORT UppFlange = 1;  // lateral-buckling length types of the flanges, 0..5
    double UppFlangeCoef = 1.0;
    SHORT LowFlange = 1;
    double LowFlangeCoef = 1.0;
    LONG Thermique = 0;  // nonzero: a welded (built-up) member
    SHORT ExtraFlag1 = 1;
    SHORT ExtraFlag2 = 1;
    double Anetto = 1.0;  // net-area factor
    double ExtraFactor = 1.0;
    double gammaM1 = 1.1;
    double gammaM2 = 1.25;

    bool operator==(const NS_MembParams&) const = default;
};

struct MembDefRecord {
    NS_MembParams params;

    // The points part.
    LONG OptionFlag = 0;
    LONG CheckModeOn = 0;
    LONG CheckModeSecond = 0;
    double ModeValue1 = 0.0;
    double ModeValue2 = 0.0;
    LONG PointFlags = 255;  // all lists enabled, option 1 set on each
    std::array<SHORT, kPointListCount> PointEditMode{0, 0, 0, 0};
    std::array<PointList, kPointListCount> Points{};  // 1: about y, 2: about z, 3: upper, 4: lower flange

    // The name and scalar part.
    std::string Name;
    // Buckling lengths y, z and the lateral-buckling lengths of the flanges; -f: f times the
    // member length.
    std::array<double, kLengthCount> Length{-1.0, -1.0, 1.0, 1.0};
    std::array<LONG, kLengthCount> DeflCheck{0, 0, 0, 0};
    std::array<double, kLengthCount> DeflLimit{150.0, 150.0, 200.0, 200.0};  // L / limit
    LONG LastInt = 0;
    codefw::BuckAxisBlock BuckAxisY;
    codefw::BuckAxisBlock BuckAxisZ;

    // Field by field; doubles compare as numbers (a NaN field never compares equal).
    bool operator==(const MembDefRecord&) const = default;
};

// Replaces record with the defaults of a member type (3, 4, any other); the name comes from
// texts and stays empty when texts has none.
void SetDefaultDefinition(LONG memberType, MembDefRecord& record, const TextSource& texts);

}  // namespace steelno
