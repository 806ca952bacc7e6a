// The geometry of a residual timber section in fire: exposed sides, rounded corners, residual
// dimensions, second moments and fibre distances, and the heated perimeter.
#pragma once

#include "modules/woodpol/calc/pn_fire.h"

namespace woodpol {

// 1 for each side that chars; Gap is 1 when the inner faces of the gap of shape 45 char too.
struct PN_FireExposure {
    int Side1 = 0, Side2 = 0, Side3 = 0, Side4 = 0;
    int Gap = 0;
};

// 1 for each rounded corner: the four outer corners, named by their two sides, and the inner
// corners at the gap of shape 45, by their side and the piece they belong to.
struct PN_FireCorners {
    int C21 = 0, C23 = 0, C41 = 0, C43 = 0;
    int Gap2Piece1 = 0, Gap2Piece2 = 0, Gap4Piece1 = 0, Gap4Piece2 = 0;

    int Count() const;
};

PN_FireExposure FireExposure(const PN_FireInput& input);
PN_FireCorners FireCornerFlags(const PN_FireExposure& exposure, bool rounding, bool twoPieces);

// One residual section: b, h of one end flag with the gap g, charred by d, corners of radius r.
struct PN_ResidualDimensions {
    double Width = 0.0, Depth = 0.0, Area = 0.0;
    double Gap = 0.0, Piece1 = 0.0, Piece2 = 0.0;  // shape 45
};

PN_ResidualDimensions ResidualDimensions(double b, double h, double g, double d, double r,
                                         const PN_FireExposure& exposure, const PN_FireCorners& corners,
                                         bool twoPieces);

// Second moments and fibre distances: Y1 = w - y0 and Y2 = y0 with y0 from side 1, Z1 = v - z0 and
// Z2 = z0 with z0 from side 4.
struct PN_ResidualProperties {
    double Iy = 0.0, Iz = 0.0, DistY1 = 0.0, DistY2 = 0.0, DistZ1 = 0.0, DistZ2 = 0.0;
};

PN_ResidualProperties ResidualProperties(const PN_ResidualDimensions& section, double r, const PN_FireCorners& corners,
                                         bool twoPieces);

// The heated perimeter of a residual section: its exposed faces, the gap faces when they char,
// and a quarter circle in place of 2r of straight face at each rounded corner.
double ResidualPerimeter(const PN_ResidualDimensions& section, double r, const PN_FireExposure& exposure,
                         const PN_FireCorners& corners, bool twoPieces);

}  // namespace woodpol
