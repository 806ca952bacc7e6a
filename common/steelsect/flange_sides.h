// The plates of a section by the side they lie on. The first flange (b, tf) lies on the z+ side,
// at the fibre 18 that a positive My compresses, the second (b2, tf2) on the z- side at the fibre
// 19; a tee has one flange, on whichever side its file lays it. The checks read each plate by the
// side the moment compresses, so that one member written either way up gives one ratio.
#pragma once

#include <optional>

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steelsect {

// The welded I whose flanges each have a size of their own.
inline constexpr SHORT kUnequalFlangesShape = 48;

struct FlangePlate {
    double b = 0.0;
    double t = 0.0;
};

// The flange on the z- side: b2 x tf2 of the welded I of unequal flanges; of any other section
// with two flanges the first's, as both are of one size.
FlangePlate SecondFlange(const SectionData& s, SHORT shape);

// Whether the extreme fibre on the z+ side is the nearer one; none where the fibres do not tell
// (either not above 0, or both alike).
std::optional<bool> NearerFibreOnTop(const SectionData& s);

// Whether a tee's flange, or the legs of a pair of angles laid as one, lie on the z+ side. A
// tee's centroid lies nearer its flange (its flange is wider than its stem), so the nearer extreme
// fibre tells the side; where the fibres do not tell, the shape's own layout does: tees 32 and 33
// stand on their flange, the others hang from it.
bool TeeFlangeOnTop(const SectionData& s, SHORT shape);

// Where a plate `depth` wide begins past the plate beside it (nearPlate thick, at the edge the
// extent is measured from): midway between its neighbours' inner faces, so that it lies alike
// from either edge. A web between the flanges' welds or roots begins past them.
double PlateStart(double extent, double nearPlate, double farPlate, double depth);

}  // namespace steelsect
