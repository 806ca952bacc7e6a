/*
 * Derives what charring leaves of a timber section, as pure functions that share no state.
 * FireExposure turns the side settings into 0/1 flags, FireCornerFlags combines these into rounded
 * corners, and ResidualDimensions takes the char depth off. Its result then feeds
 * ResidualProperties and ResidualPerimeter, which need the same radius, corners and twoPieces as
 * before. A section charred away is not rejected here: its sizes come out at or below 0.
 */
#include "modules/woodpol/calc/pn_fire_geometry.h"

#include <numbers>

#include "common/timbercommon/fire_corner_pieces.h"

namespace woodpol {
namespace {

// Exactly 0 or 1, because the result serves as a multiplier of the char depth and as an operand of
// bitwise &.
int SideExposed(int notExposedBit) { return notExposedBit == 0 ? 1 : 0; }

}  // namespace

int PN_FireCorners::Count() const { return C21 + C23 + C41 + C43 + Gap2Piece1 + Gap2Piece2 + Gap4Piece1 + Gap4Piece2; }

PN_FireExposure FireExposure(const PN_FireInput& in)
{
    PN_FireExposure e{SideExposed(in.FireSide1), SideExposed(in.FireSide2), SideExposed(in.FireSide3),
                      SideExposed(in.FireSide4), 0};
    // An open gap chars only when side 2 or 4 does; with sides 1 and 3 alone exposed its inner
    // faces stay whole.
    e.Gap = in.Shape == kShapeTwoPieces && in.FireGapFilled == 0 && (e.Side2 != 0 || e.Side4 != 0) ? 1 : 0;
    return e;
}

PN_FireCorners FireCornerFlags(const PN_FireExposure& e, bool rounding, bool twoPieces)
{
    PN_FireCorners c;
    if (!rounding) return c;
    c.C23 = e.Side2 & e.Side3;
    c.C21 = e.Side2 & e.Side1;
    c.C43 = e.Side4 & e.Side3;
    c.C41 = e.Side4 & e.Side1;
    // The gap's inner corners round only while the gap is open.
    const int gap = twoPieces ? e.Gap : 0;
    c.Gap2Piece1 = c.Gap2Piece2 = gap & e.Side2;
    c.Gap4Piece1 = c.Gap4Piece2 = gap & e.Side4;
    return c;
}

PN_ResidualDimensions ResidualDimensions(double b, double h, double g, double d, double r, const PN_FireExposure& e,
                                         const PN_FireCorners& corners, bool twoPieces)
{
    PN_ResidualDimensions s;
    s.Depth = h - (e.Side2 + e.Side4) * d;
    double solidWidth = b - (e.Side3 + e.Side1) * d;
    if (twoPieces) {
        s.Piece1 = b - e.Side1 * d - e.Gap * d;
        s.Piece2 = b - e.Side3 * d - e.Gap * d;
        // Each inner face recedes by d, so the gap takes up what the pieces lose there. With b =
        // 80, g = 40, d = 10 and everything exposed, the pieces are 60, the gap 60 and the width
        // 180, which is 200 less the two outer faces.
        s.Gap = g + 2.0 * e.Gap * d;
        solidWidth = s.Piece1 + s.Piece2;
        s.Width = solidWidth + s.Gap;
    } else {
        s.Width = solidWidth;
    }
    s.Area = solidWidth * s.Depth - corners.Count() * timbercommon::CornerPieceArea(r);
    return s;
}

// About y, z from side 4; about z, y from side 1 with piece 1 from 0 to p1, the gap to p1 + g and
// piece 2 to the width. Each corner piece's centroid lies c inside its corner.
PN_ResidualProperties ResidualProperties(const PN_ResidualDimensions& s, double r, const PN_FireCorners& k,
                                         bool twoPieces)
{
    using timbercommon::CornerPiecesAt;
    const double w = s.Width, v = s.Depth, A = s.Area;
    const double p1 = s.Piece1, p2 = s.Piece2, g = s.Gap;
    const double c = timbercommon::CornerPieceOffset(r);
    const double solidWidth = twoPieces ? p1 + p2 : w;
    const int onSide4 = k.C41 + k.C43 + k.Gap4Piece1 + k.Gap4Piece2;
    const int onSide2 = k.C21 + k.C23 + k.Gap2Piece1 + k.Gap2Piece2;
    // A already excludes the corner pieces, while the two moments passed with it are still those
    // of the full rectangle about side 4.
    const timbercommon::SectionMoments aboutY = timbercommon::LessCornerPieces(
        solidWidth * v * v / 2.0, solidWidth * v * v * v / 3.0, A, r, {CornerPiecesAt{onSide4, c}, {onSide2, v - c}});

    // First and second moments of the solid about side 1: piece 2's centroid lies at p1 + g + p2 / 2.
    const double x2 = p2 / 2.0 + p1 + g;
    // For pieces of 60, a gap of 60 and v = 100, x2 is 150 and S is 1080000; over an area of 12000
    // that puts the centroid at 90, half the width.
    const double S = twoPieces ? x2 * p2 * v + p1 * p1 * v / 2.0 : v * w * w / 2.0;
    // Piece 1 touches the axis, hence the third; piece 2 needs its own twelfth plus the shift by
    // x2.
    const double J =
        twoPieces ? x2 * x2 * v * p2 + v * p2 * p2 * p2 / 12.0 + v * p1 * p1 * p1 / 3.0 : v * w * w * w / 3.0;
    const timbercommon::SectionMoments aboutZ =
        timbercommon::LessCornerPieces(S, J, A, r,
                                       {CornerPiecesAt{k.C21 + k.C41, c},
                                        {k.C23 + k.C43, w - c},
                                        {k.Gap2Piece1 + k.Gap4Piece1, p1 - c},
                                        {k.Gap2Piece2 + k.Gap4Piece2, p1 + g + c}});

    return {aboutY.I, aboutZ.I, w - aboutZ.centroid, aboutZ.centroid, v - aboutY.centroid, aboutY.centroid};
}

double ResidualPerimeter(const PN_ResidualDimensions& s, double r, const PN_FireExposure& e,
                         const PN_FireCorners& corners, bool twoPieces)
{
    const double width = twoPieces ? s.Piece1 + s.Piece2 : s.Width;
    const double gapFaces = twoPieces ? 2.0 * e.Gap * s.Depth : 0.0;
    // Negative, about -0.43 r: a radius of 30 shortens the perimeter by 12.9 per corner.
    const double perCorner = std::numbers::pi / 2.0 * r - 2.0 * r;
    return (e.Side2 + e.Side4) * width + (e.Side1 + e.Side3) * s.Depth + gapFaces + corners.Count() * perCorner;
}

}  // namespace woodpol
