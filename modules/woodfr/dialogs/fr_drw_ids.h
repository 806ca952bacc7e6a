// Control, picture and unit-kind numbers of woodfr's detailed-checks pages where they are not the
// framework's (common/timberfw/drw_ids.h).
#pragma once

namespace woodfr::drw {

// Compression perpendicular to the grain. Radios of the arrangement (0 the bearing formula,
// 1 a spread over an effective contact length) and of the faces loaded (0 one, 1 both).
inline constexpr int kBearingRadio = 1000, kSpreadRadio = 1001;
inline constexpr int kOneFaceRadio = 1002, kTwoFacesRadio = 1003;
inline constexpr int kContactEdit = 2350, kContactLabel = 2351;                  // l
inline constexpr int kEdgeEdit = 2355, kEdgeLabel = 2357;                        // a
inline constexpr int kLoadEdit = 2206, kLoadLabel = 2387;                        // F
inline constexpr int kNeighbourEdit = 2352, kNeighbourLabel = 2354;              // l1
inline constexpr int kOppositeContactEdit = 2401, kOppositeContactLabel = 2347;  // l_s
inline constexpr int kOppositeEdgeEdit = 2360, kOppositeEdgeLabel = 2361;        // a_s
inline constexpr int kCompressionPicture = 2388;
// The case pictures: the bearing formula, a spread on one face, on both faces, on both faces of a
// tall section.
inline constexpr int kBearingBitmap = 11175, kOneFaceBitmap = 11178, kTwoFacesBitmap = 11179,
                     kTwoFacesTallBitmap = 11180;

// Openings: their shape (0 round, 1 rectangular), heights and end distance.
inline constexpr int kRoundRadio = 1003, kRectangularRadio = 1004;
inline constexpr int kHeightsEdit = 2388, kHeightsLabel = 2389;
inline constexpr int kEndDistanceEdit = 2391, kEndDistanceLabel = 2392;
inline constexpr int kRoundBitmap = 11177, kRectangularBitmap = 11181;

// Unit kinds of the pages' fields.
inline constexpr int kLengthKind = 5;
inline constexpr int kForceKind = 7;

}  // namespace woodfr::drw
