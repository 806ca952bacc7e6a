// steeluk's member definition: the BS parameter block at its head, the points part, the lengths
// and the serviceability checks, in the field order the module keeps them, with the defaults a
// new record starts with. Plain value types: copies are deep, the BS block whole.
//
// Four-entry fields (point lists, their editor selections, the serviceability checks) are counted
// 1..4 in the texts; entry k is index k - 1 here. The point lists and their flag word are those
// of modulecore/point_lists.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/codefw/buck_axis_block.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/text_source.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "platform/com/types.h"

namespace steeluk {

using modulecore::kPointListCount;
using modulecore::PointList;
using modulecore::PointPair;
using modulecore::TextSource;

// The serviceability checks in the order the record and its stream keep them: the two
// displacements of a column, the two deflections of a beam. Each is switched on or off and
// limited to L / limit.
enum ServiceCheck : int { kDispX = 0, kDispY = 1, kDeflY = 2, kDeflZ = 3 };
inline constexpr int kServiceCheckCount = 4;

// Buckling type (SuppCondY, SuppCondZ) that takes the buckling lengths from the axis's point list.
inline constexpr SHORT kBuckTypeFromPoints = 11;
// Restraint type of a flange (UppFlange, LowFlange) that takes the flange's lengths from its point
// list: in the beam table (LaterBuck 0) and in the cantilever table (any other LaterBuck).
inline constexpr SHORT kBeamFlangeFromPoints = 14;
inline constexpr SHORT kCantileverFlangeFromPoints = 32;
// A support condition of the host without a picture of its own.
inline constexpr SHORT kUnknownBuckType = 1000;
// Moment-factor case (TypCoefmLT, TypCoefmY, TypCoefmZ) without a picture: the user's factor.
inline constexpr SHORT kNoMomentFactorCase = 1000;

struct MembDefRecord {
    BS59_MembParams params;

    // The points part.
    LONG DeflOption = 0;  // handed to the host's deflection search
    LONG CamberOn = 0;
    LONG CamberMode = 0;  // 0 the cambers below, 1 computed by the check
    double CamberY = 0.0;
    double CamberZ = 0.0;
    LONG PointsFlags = 255;  // all lists enabled, option 1 set on each
    std::array<SHORT, kPointListCount> PointsSel{0, 0, 0, 0};  // the points editor's selection per list
    // 1: buckling about y, 2: about z, 3: bracing of the upper flange, 4: of the lower flange.
    std::array<PointList, kPointListCount> Points{};
    LONG StiffenersMode = 0;  // nonzero: StiffenerPositions are factors of the member length
    std::vector<double> StiffenerPositions;

    // The outer part.
    std::string Name;
    // System lengths 1..4; -f: f times the member length.
    double SystemLengthY = -1.0;
    double SystemLengthZ = -1.0;
    double SystemLength3 = 1.0;
    double SystemLength4 = 1.0;
    // DispXOn, DispYOn, DeflYOn, DeflZOn and their limits DispXLimit .. DeflZLimit (ServiceCheck).
    std::array<LONG, kServiceCheckCount> ServiceOn{0, 0, 0, 0};
    std::array<double, kServiceCheckCount> ServiceLimit{150.0, 150.0, 200.0, 200.0};
    LONG SpareFlag = 0;
    codefw::BuckAxisBlock BuckAxisY;
    codefw::BuckAxisBlock BuckAxisZ;

    // Field by field; doubles compare as numbers (a NaN field never compares equal).
    bool operator==(const MembDefRecord&) const = default;
};

// Replaces record with the defaults of a member type (3 a beam, 4 a column, any other); the name
// comes from texts (strings 32, 31, 30) and stays empty when texts has none.
void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts);

}  // namespace steeluk
