// The language texts that say why the detailed checks refuse their input: by the validation
// (compression perpendicular to the grain, openings, notch) and by the compression check itself.
#pragma once

namespace woodfr {

enum FrDetailMessage : int {
    kFrDetailValid = 0,
    // compression perpendicular to the grain
    kFrTcLengthNotPositive = 24579,       // l <= 0
    kFrTcLengthNotInMember = 24580,       // l >= L
    kFrTcNeighbourNegative = 24581,       // l1 < 0
    kFrTcNeighbourOffMember = 24582,      // L - l <= l1
    kFrTcEdgeNegative = 24583,            // a < 0
    kFrTcEdgeOffMember = 24584,           // L - l - l1 <= a
    kFrTcOppositeLengthNotPositive = 24585,
    kFrTcOppositeLengthOffMember = 24586,
    kFrTcOppositeEdgeNegative = 24587,
    kFrTcOppositeEdgeOffMember = 24588,
    kFrTcNoLoad = 24589,
    kFrTcNoOverlap = 24590,               // the spreads of the two faces do not meet
    kFrTcEdgeBelowDepth = 24591,          // both faces, low section: a < h
    kFrTcNeighbourBelowTwoDepths = 24592, // both faces, low section: 0 < l1 < 2h
    kFrTcContactTooLong = 24593,          // tall section: l >= max(h, 0.1 m)
    // openings
    kFrOpNone = 24594,
    kFrOpListLengths = 24595,
    kFrOpNearEnd = 24596,                 // less than a member depth from an end
    kFrOpGap = 24597,                     // clear gap below max(h, 0.3 m)
    kFrOpEdgeDistance = 24598,            // h/2 beyond the clear distance from the end points
    kFrOpRoundTooLarge = 24599,           // h/2 < d (or its height)
    kFrOpRectangleTooLarge = 24600,       // length above h, or height not inside (0, h)
    kFrOpRoundAboveLimit = 24601,         // 0.4 h < d (or its height)
    kFrOpSizeNotPositive = 24602,
    kFrOpEndDistanceNegative = 24609,
    kFrOpEndDistanceOffMember = 24610,    // L <= e
    // notch
    kFrNotchDepthNotPositive = 24603,
    kFrNotchDepthNotBelowMember = 24604,
    kFrNotchCornerNegative = 24605,       // x < 0, or x = 0 without a sloped face
    kFrNotchCornerOffMember = 24606,
    kFrNotchSlopeNegative = 24607,
    kFrNotchSlopeOffMember = 24608,
};

}  // namespace woodfr
