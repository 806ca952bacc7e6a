// steelru's member definition: the code parameters of one member in the field order the module
// keeps them, with the defaults of each member type. Plain value types: copies are deep.
//
// Four-entry fields (limits, point lists, edit modes) are counted 1..4 in the texts; entry k is
// index k - 1 here. The point lists and their flag word are those of modulecore/point_lists.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/codefw/buck_axis_block.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/text_source.h"
#include "platform/com/types.h"

namespace steelru {

using modulecore::kPointListCount;
using modulecore::PointList;
using modulecore::PointPair;
using modulecore::TextSource;

inline constexpr int kLimitCount = 4;

// Buckling types (pictures of kind 0): 13 makes no flexural-buckling check about the axis, 15
// takes the lengths from the axis's point list; 1000 is a host condition without a picture.
inline constexpr SHORT kNoBucklingType = 13;
inline constexpr SHORT kBuckTypeFromPoints = 15;
inline constexpr SHORT kUnknownBuckType = 1000;
// Flange types (pictures of kind 2): 3 takes the lengths from the flange's point list.
inline constexpr SHORT kFlangeTypeFromPoints = 3;

struct MembDefRecord {
    // Code parameters.
    SHORT BuckTypeY = kNoBucklingType;
    SHORT BuckTypeZ = kNoBucklingType;
    double CoefY = 1.0;
    double CoefZ = 1.0;
    SHORT LoadY = 1;
    SHORT LoadLevel = 0;
    double AuxFactor = 1.0;
    SHORT LaterBuck = 1;
    SHORT CoeffNoY = 0;  // moment-diagram code about y, 0..4
    SHORT CoeffNoZ = 0;
    SHORT UppFlange = 0;
    double UppFlangeCoef = 1.0;
    SHORT LowFlange = 0;
    double LowFlangeCoef = 1.0;
    LONG AuxInt = 0;
    double Anetto = 1.0;   // net-area factor
    double gammaM0 = 1.0;  // working-condition factor of the strength checks
    double gammaM1 = 1.0;  // working-condition factor of the stability checks
    double ShearAlfa = 1.0;
    SHORT BaseCode = 3;
    std::vector<double> SupportsY;
    std::vector<double> SupportsZ;

    // The points part.
    LONG DeflOption = 0;
    LONG IsPipe = 0;
    LONG DeflCheckOn = 0;
    LONG DeflCheckExtra = 0;
    double DeflValue1 = 0.0;
    double DeflValue2 = 0.0;
    LONG PointFlags = 255;  // all lists enabled, option 1 set on each
    std::array<SHORT, kPointListCount> PointEditMode{0, 0, 0, 0};
    std::array<PointList, kPointListCount> Points{};  // 1: about y, 2: about z, 3: upper, 4: lower flange
    LONG StiffenerCode = 0;  // nonzero: StiffenerList holds positions relative to the member
    std::vector<double> StiffenerList;

    std::string Name;
    double BuckLengthY = -1.0;  // -f: f times the member length
    double BuckLengthZ = -1.0;
    std::array<LONG, kLimitCount> LimitSwitches{0, 0, 0, 0};
    std::array<double, kLimitCount> DeflectionLimits{150.0, 150.0, 200.0, 200.0};
    LONG LastLong = 0;
    codefw::BuckAxisBlock BuckAxisY;
    codefw::BuckAxisBlock BuckAxisZ;
    // Kept beside the blocks; exchanged with the host's buckling data, not streamed.
    codefw::AxisOptions AxisOptionsY = codefw::kClearedAxisOptions;
    codefw::AxisOptions AxisOptionsZ = codefw::kClearedAxisOptions;

    // Field by field; doubles compare as numbers (a NaN field never compares equal).
    bool operator==(const MembDefRecord&) const = default;
};

// Replaces record with the defaults of a member type (3, 4, any other); the name comes from
// texts and stays empty when texts has none.
void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts);

}  // namespace steelru
