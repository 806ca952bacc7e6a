// The bending-moment diagram of a table record over the span, in the span coordinate
// t = z / l (0 to 1), and its sine-series coupling integrals.
#pragma once

#include <vector>

namespace nenlib::ltbgen {

enum class SpanLoad { Uniform, CentralPoint };

// m(t) = c0 + c1 t + c2 t^2 on [from, to].
struct MomentPiece {
    double c0, c1, c2, from, to;
};

struct MomentDiagram {
    std::vector<MomentPiece> pieces;
    // The span load in the units of m: q l^2 for the uniform load, P l for the point load; 0
    // when the end moments act alone.
    double load = 0.0;
    SpanLoad kind = SpanLoad::Uniform;
};

// End moments a at t = 0 and psi a at t = 1 with the span load whose simple-span moment is 1
// (q l^2 = 8, or P l = 4); a = x / (1 - |x|), the inverse of x = 8a / (8|a| + q l^2) and of
// x = 4a / (4|a| + P l). At |x| = 1 the end moments (a = x) act alone.
MomentDiagram RecordMomentDiagram(SpanLoad kind, double psi, double x);

// max |m(t)| over the span.
double PeakMoment(const MomentDiagram& diagram);

// I[m][n] = integral over 0..1 of m(t) sin(m pi t) sin(n pi t) dt for m, n = 1..terms,
// row-major, worked in closed form piece by piece.
std::vector<double> SineCouplingIntegrals(const MomentDiagram& diagram, int terms);

}  // namespace nenlib::ltbgen
