// Control, picture and unit-kind numbers of woodfr's detailed-checks pages that the framework's
// pages have not (common/timberfw/drw_ids.h: l, a, F, l1, the positions and sizes, the pictures
// 11175 and 11177).
#pragma once

namespace woodfr::drw {

// Compression perpendicular to the grain. Radios of the arrangement (0 the bearing formula,
// 1 a spread over an effective contact length) and of the faces loaded (0 one, 1 both).
inline constexpr int kBearingRadio = 1000, kSpreadRadio = 1001;
inline constexpr int kOneFaceRadio = 1002, kTwoFacesRadio = 1003;
inline constexpr int kOppositeContactEdit = 2401, kOppositeContactLabel = 2347;  // l_s
inline constexpr int kOppositeEdgeEdit = 2360, kOppositeEdgeLabel = 2361;        // a_s
// The case pictures of a spread on one face, on both faces, on both faces of a tall section (the
// bearing formula's is the framework's compression picture).
inline constexpr int kOneFaceBitmap = 11178, kTwoFacesBitmap = 11179, kTwoFacesTallBitmap = 11180;

// Openings: their shape (0 round, 1 rectangular), heights and end distance.
inline constexpr int kRoundRadio = 1003, kRectangularRadio = 1004;
inline constexpr int kHeightsEdit = 2388, kHeightsLabel = 2389;
inline constexpr int kEndDistanceEdit = 2391, kEndDistanceLabel = 2392;
inline constexpr int kRectangularBitmap = 11181;  // the round shape's is the framework's openings picture

// F is a force (the framework's page takes a force per length).
inline constexpr int kForceKind = 7;

}  // namespace woodfr::drw
