/*
 * Takes the corner pieces off both moments about the reference face, then shifts the second moment
 * to the remaining centroid.
 */
#include "common/timbercommon/fire_corner_pieces.h"

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

SectionMoments LessCornerPieces(double S, double J, double A, double r, std::initializer_list<CornerPiecesAt> pieces)
{
    const double Ac = CornerPieceArea(r);
    const double Ic = CornerPieceInertia(r);
    for (const CornerPiecesAt& p : pieces) {
        S -= p.count * Ac * p.x;
        // Ac x^2 moves each piece's own inertia to the face, where J is measured.
        J -= p.count * (Ac * p.x * p.x + Ic);
    }
    const double centroid = A > kZeroTolerance ? S / A : 0.0;
    return {centroid, J - A * centroid * centroid};
}

}  // namespace timbercommon
