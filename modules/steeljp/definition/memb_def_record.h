// The member definition of framework A: the code parameters of one member, with the defaults
// of each member type. Plain value types: copies are deep and share no list storage.
//
// Four-entry fields (limits, point lists, edit modes) are counted 1..4 in the texts; entry k
// is index k - 1 here. The six buckling items are counted 1..6 by the host; item i is index
// i - 1. The point lists and their flag word are those of modulecore/point_lists.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/codefw/buck_axis_block.h"
#include "common/codefw/definition_record.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/text_source.h"
#include "platform/com/types.h"

namespace steeljp {

using modulecore::kPointListCount;
using modulecore::PointCount;
using modulecore::PointEnabledBit;
using modulecore::PointList;
using modulecore::PointOptionBit;
using modulecore::PointPair;
using modulecore::TextSource;

inline constexpr int kLimitCount = 4;

// Buckling and flange types that take their lengths from a point list.
inline constexpr SHORT kBuckTypeFromPoints = 14;   // buckTypeY: list 1, buckTypeZ: list 2
inline constexpr SHORT kFlangeTypeFromPoints = 6;  // uppFlangeType: list 3, lowFlangeType: list 4

struct MembDefRecordBase {
    SHORT buckTypeY = 7;
    SHORT buckTypeZ = 7;
    SHORT paramShort1 = 1;  // 1: braced in y, 0: may sway
    SHORT paramShort2 = 1;  // the same in z
    double buckFactorY = 1.0;
    double buckFactorZ = 1.0;
    SHORT loadType = 1;
    SHORT paramShort3 = 0;
    SHORT loadLevel = 0;
    double paramDouble1 = 1.0;
    SHORT latBuckType = 1;
    SHORT varForceOnY = 0;
    SHORT varForceOnZ = 0;
    SHORT lbmType1 = 0;
    SHORT lbmType2 = 0;
    SHORT uppFlangeType = 0;
    double uppFlangeFactor = 1.0;
    SHORT lowFlangeType = 0;
    double lowFlangeFactor = 1.0;
    double netAreaFactor = 1.0;
    double netModulusFactorY = 1.0;
    double netModulusFactorZ = 1.0;
    LONG eccentricity = 0;
    SHORT stiffenerMode = 1;
    SHORT paramShort4 = 3;
    std::vector<double> paramList1;
    std::vector<double> paramList2;

    bool operator==(const MembDefRecordBase&) const = default;
};

struct MembDefPoints : MembDefRecordBase {
    LONG deflOption = 0;
    LONG isPipe = 0;
    LONG deflCheckOn = 0;
    LONG deflCheckExtra = 0;
    double deflValue1 = 0.0;
    double deflValue2 = 0.0;
    SHORT varForceCaseY = 4;
    SHORT varForceCaseZ = 4;
    SHORT paramShort5 = 0;
    SHORT paramShort6 = 0;
    LONG pointFlags = 255;  // all lists enabled, option 1 set on each
    std::array<SHORT, kPointListCount> pointEditMode{0, 0, 0, 0};
    std::array<PointList, kPointListCount> points{};  // 1: about y, 2: about z, 3: upper, 4: lower flange
    LONG stiffenersRelative = 0;
    std::vector<double> stiffenerPositions;

    bool operator==(const MembDefPoints&) const = default;
};

struct MembDefRecord : MembDefPoints {
    std::string name;
    double buckLengthY = -1.0;  // -f: f times the member length
    double buckLengthZ = -1.0;
    std::array<LONG, kLimitCount> limitOn{0, 0, 0, 0};
    std::array<double, kLimitCount> limitValue{150.0, 150.0, 250.0, 250.0};
    LONG paramInt1 = 0;
    codefw::BuckAxisBlock buckAxisY;
    codefw::BuckAxisBlock buckAxisZ;

    // Field by field; doubles compare as numbers (a NaN field never compares equal).
    bool operator==(const MembDefRecord&) const = default;
};

// Replaces record with the defaults of a member type (3, 4, any other); the name comes from
// texts and stays empty when texts has none.
void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts);

}  // namespace steeljp
