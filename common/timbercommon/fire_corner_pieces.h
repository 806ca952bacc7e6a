// The rounded corners of a timber section in fire: the piece outside a quarter circle of radius
// r in each rounded corner, and the moments of a charred rectangle (or two) less those pieces.
#pragma once

#include <initializer_list>

namespace timbercommon {

// The piece's area, the distance of its centroid from each of the two faces, and its own second
// moment.
inline constexpr double CornerPieceArea(double r) { return 0.2146 * r * r; }
inline constexpr double CornerPieceOffset(double r) { return 0.2234 * r; }
inline constexpr double CornerPieceInertia(double r) { return 0.00755 * r * r * r * r; }

// Corner pieces whose centroids lie at one distance x from the reference face.
struct CornerPiecesAt {
    int count;
    double x;
};

// Centroid distance from the reference face, and second moment about the centroid.
struct SectionMoments {
    double centroid;
    double I;
};

// The moments of a section of area A (the pieces already taken off) whose solid has the first
// moment S and second moment J about the reference face, less the corner pieces of radius r. A
// section without area keeps finite values: its centroid is taken on the face.
SectionMoments LessCornerPieces(double S, double J, double A, double r, std::initializer_list<CornerPiecesAt> pieces);

}  // namespace timbercommon
