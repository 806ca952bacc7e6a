// The residual section of a rectangular timber member in fire, or of two pieces side by side with
// a gap between them: which faces char, which corners round, the residual dimensions, the
// second moments and centroids less the rounded corners, and the heated perimeter.
//
// Across the width, positions are measured from the outer face of the first piece (the width's
// start); across the depth, from the face where the depth starts.
#pragma once

#include <array>

namespace timbercommon {

// 1 for each face that chars: the two ends of the width, the two ends of the depth, and Gap the
// two inner faces of the gap of a two-piece section, which char while the gap is open and a
// face across the width chars.
struct FireCharringFaces {
    int WidthStart = 0, WidthEnd = 0, DepthStart = 0, DepthEnd = 0;
    int Gap = 0;
};

FireCharringFaces FireCharringFacesOf(int widthStart, int widthEnd, int depthStart, int depthEnd, bool twoPieces,
                                      bool gapFilled);

// Where a rounded corner lies across the width: at an outer face, or at the inner face of the
// first or of the second piece (the two sides of the gap).
enum FireCornerAt { kCornerAtWidthStart, kCornerAtWidthEnd, kCornerAtPiece1Inner, kCornerAtPiece2Inner };
// On which face across the width: where the depth starts, or where it ends.
enum FireCornerOn { kCornerOnDepthStart, kCornerOnDepthEnd };

// 1 for each rounded corner, [face across the width][position across the width].
struct FireRoundedCorners {
    std::array<std::array<int, 4>, 2> Flags{};

    int Count() const;
    int On(FireCornerOn face) const;
    int At(FireCornerAt position) const;
};

// A corner rounds between two charring faces, and only when rounded corners are asked; the
// inner corners of the gap on a face that chars, while the gap chars.
FireRoundedCorners FireCornerFlagsOf(const FireCharringFaces& faces, bool rounding, bool twoPieces);

// One residual section: Width is the whole width (the gap included), Area that of the timber.
struct FireResidualSection {
    double Width = 0.0, Depth = 0.0, Area = 0.0;
    double Gap = 0.0, Piece1 = 0.0, Piece2 = 0.0;  // two pieces only
};

// The section b x h (b of one piece, with the gap g between two) charred by d on its charring
// faces, less cornerCount corner pieces of radius r.
FireResidualSection FireResidualSectionOf(double b, double h, double g, double d, double r,
                                          const FireCharringFaces& faces, int cornerCount, bool twoPieces);

// A width, depth, area or piece not above the zero tolerance: nothing is left to check, and a
// width or area of exactly 0 would be divided by.
bool FireResidualVanished(const FireResidualSection& section, bool twoPieces);

// Second moments about the depth (Iy) and the width (Iz), with the centroid's distance from the
// start of the depth and from the start of the width.
struct FireResidualMoments {
    double Iy = 0.0, Iz = 0.0;
    double DepthCentroid = 0.0, WidthCentroid = 0.0;
};

FireResidualMoments FireResidualMomentsOf(const FireResidualSection& section, double r,
                                          const FireRoundedCorners& corners, bool twoPieces);

// The heated perimeter: the charring faces, the gap's faces while they char, and a quarter
// circle in place of 2r of straight face at each rounded corner.
double FireResidualPerimeter(const FireResidualSection& section, double r, const FireCharringFaces& faces,
                             int cornerCount, bool twoPieces);

// The corner radius does not fit when it exceeds half the width or depth, and a corner rounds.
// Kept as the rule has it: the point's width (depth) is halved once more when the end section's
// is smaller, rather than the smaller of the two taken.
bool FireCornerRadiusTooLarge(double width, double widthEnd, double depth, double depthEnd, double r,
                              int cornerCount);

}  // namespace timbercommon
