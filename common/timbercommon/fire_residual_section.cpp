#include "common/timbercommon/fire_residual_section.h"

#include <numbers>

#include "common/timbercommon/fire_corner_pieces.h"
#include "common/timbercommon/match_sign.h"

namespace timbercommon {

FireCharringFaces FireCharringFacesOf(int widthStart, int widthEnd, int depthStart, int depthEnd, bool twoPieces,
                                      bool gapFilled)
{
    const int gap = twoPieces && !gapFilled && (depthStart != 0 || depthEnd != 0) ? 1 : 0;
    return {widthStart, widthEnd, depthStart, depthEnd, gap};
}

int FireRoundedCorners::Count() const { return On(kCornerOnDepthStart) + On(kCornerOnDepthEnd); }

int FireRoundedCorners::On(FireCornerOn face) const
{
    int count = 0;
    for (int flag : Flags[face]) count += flag;
    return count;
}

int FireRoundedCorners::At(FireCornerAt position) const
{
    return Flags[kCornerOnDepthStart][position] + Flags[kCornerOnDepthEnd][position];
}

FireRoundedCorners FireCornerFlagsOf(const FireCharringFaces& faces, bool rounding, bool twoPieces)
{
    FireRoundedCorners corners;
    if (!rounding) return corners;
    const int gap = twoPieces ? faces.Gap : 0;
    for (const FireCornerOn face : {kCornerOnDepthStart, kCornerOnDepthEnd}) {
        const int chars = face == kCornerOnDepthStart ? faces.DepthStart : faces.DepthEnd;
        auto& row = corners.Flags[face];
        row[kCornerAtWidthStart] = chars & faces.WidthStart;
        row[kCornerAtWidthEnd] = chars & faces.WidthEnd;
        row[kCornerAtPiece1Inner] = row[kCornerAtPiece2Inner] = chars & gap;
    }
    return corners;
}

FireResidualSection FireResidualSectionOf(double b, double h, double g, double d, double r,
                                          const FireCharringFaces& faces, int cornerCount, bool twoPieces)
{
    FireResidualSection s;
    s.Depth = h - (faces.DepthStart + faces.DepthEnd) * d;
    double timberWidth = b - (faces.WidthStart + faces.WidthEnd) * d;
    if (twoPieces) {
        s.Piece1 = b - faces.WidthStart * d - faces.Gap * d;
        s.Piece2 = b - faces.WidthEnd * d - faces.Gap * d;
        s.Gap = g + 2.0 * faces.Gap * d;
        timberWidth = s.Piece1 + s.Piece2;
        s.Width = timberWidth + s.Gap;
    } else {
        s.Width = timberWidth;
    }
    s.Area = timberWidth * s.Depth - cornerCount * CornerPieceArea(r);
    return s;
}

bool FireResidualVanished(const FireResidualSection& s, bool twoPieces)
{
    if (s.Width <= kZeroTolerance || s.Depth <= kZeroTolerance || s.Area <= kZeroTolerance) return true;
    return twoPieces && (s.Piece1 <= kZeroTolerance || s.Piece2 <= kZeroTolerance);
}

// Each corner piece's centroid lies c inside its corner. Across the width, piece 1 runs from 0
// to p1, the gap to p1 + g and piece 2 to the width.
FireResidualMoments FireResidualMomentsOf(const FireResidualSection& s, double r, const FireRoundedCorners& k,
                                          bool twoPieces)
{
    const double w = s.Width, v = s.Depth, A = s.Area;
    const double p1 = s.Piece1, p2 = s.Piece2, g = s.Gap;
    const double c = CornerPieceOffset(r);
    const double timberWidth = twoPieces ? p1 + p2 : w;
    const SectionMoments depth =
        LessCornerPieces(timberWidth * v * v / 2.0, timberWidth * v * v * v / 3.0, A, r,
                         {CornerPiecesAt{k.On(kCornerOnDepthStart), c}, {k.On(kCornerOnDepthEnd), v - c}});

    // First and second moments of the timber about the width's start: piece 2's centroid lies at
    // p1 + g + p2 / 2.
    const double x2 = p2 / 2.0 + p1 + g;
    const double S = twoPieces ? x2 * p2 * v + v * p1 * p1 / 2.0 : v * w * w / 2.0;
    const double J =
        twoPieces ? x2 * x2 * v * p2 + v * p2 * p2 * p2 / 12.0 + v * p1 * p1 * p1 / 3.0 : v * w * w * w / 3.0;
    const SectionMoments width = LessCornerPieces(S, J, A, r,
                                                  {CornerPiecesAt{k.At(kCornerAtWidthStart), c},
                                                   {k.At(kCornerAtWidthEnd), w - c},
                                                   {k.At(kCornerAtPiece1Inner), p1 - c},
                                                   {k.At(kCornerAtPiece2Inner), p1 + g + c}});
    return {depth.I, width.I, depth.centroid, width.centroid};
}

double FireResidualPerimeter(const FireResidualSection& s, double r, const FireCharringFaces& faces, int cornerCount,
                             bool twoPieces)
{
    const double timberWidth = twoPieces ? s.Piece1 + s.Piece2 : s.Width;
    const double gapFaces = twoPieces ? 2.0 * faces.Gap * s.Depth : 0.0;
    const double perCorner = (std::numbers::pi / 2.0 - 2.0) * r;
    return (faces.DepthStart + faces.DepthEnd) * timberWidth + (faces.WidthStart + faces.WidthEnd) * s.Depth +
           gapFaces + cornerCount * perCorner;
}

bool FireCornerRadiusTooLarge(double width, double widthEnd, double depth, double depthEnd, double r,
                              int cornerCount)
{
    const double w = widthEnd < width ? width / 2.0 : width;
    const double v = depthEnd < depth ? depth / 2.0 : depth;
    return (w / 2.0 < r || v / 2.0 < r) && cornerCount > 0;
}

}  // namespace timbercommon
