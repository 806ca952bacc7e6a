#pragma once

namespace steelru::formulas {

// Tees, and the pairs of angles set back to back as one, have their flange on one extreme fibre
// of bending about y and the stem's tip on the other. The section tables lay some shapes with
// the flange on fibre 1 (property 18) and others on fibre 2 (property 19), and a member may be
// written either way up, so the checks read the side from the fibre distances: the centroid of
// a tee lies nearer its flange.

// The fibre numbers the side is told by; kNoFlangeFibre where it is not told.
inline constexpr int kNoFlangeFibre = 0;
inline constexpr int kFlangeOnFibre1 = 1;
inline constexpr int kFlangeOnFibre2 = 2;

// Shape codes of the tees and of the angle pairs laid as a tee.
bool IsTeeLayout(int shape);

// The fibre of the flange: the nearer of the two. kNoFlangeFibre when the distances are not
// both above 1e-12 m or lie within 1e-12 m of each other.
int TeeFlangeFibre(double d18, double d19);

// The distance of the flange's fibre from the centroid, and that of the stem's tip; a side not
// told reads as fibre 1.
double FlangeFibreDistance(int flangeFibre, double d18, double d19);
double StemFibreDistance(int flangeFibre, double d18, double d19);

}  // namespace steelru::formulas
