/*
 * Builds bending-moment diagrams from polynomial pieces and integrates them in closed form, so the
 * coupling integrals carry no quadrature error. RecordMomentDiagram lays the pieces end to end
 * over 0 to 1. PeakMoment and SineCouplingIntegrals then walk the same pieces and rely on them
 * covering the span without gap or overlap.
 */
#include "modules/steelnl/checklib/ltb_tables/generator/moment_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace nenlib::ltbgen {
namespace {

double Evaluate(const MomentPiece& p, double t) { return p.c0 + p.c1 * t + p.c2 * t * t; }

// Antiderivative of (c0 + c1 t + c2 t^2) cos(w t), by parts.
double PolyCosPrimitive(const MomentPiece& p, double w, double t) {
    // Reached when m = n, where (m - n) pi is exactly 0 and the general form would divide by zero.
    if (w == 0.0) return p.c0 * t + p.c1 * t * t / 2.0 + p.c2 * t * t * t / 3.0;
    const double value = Evaluate(p, t);
    const double slope = p.c1 + 2.0 * p.c2 * t;
    const double curvature = 2.0 * p.c2;
    return value * std::sin(w * t) / w + slope * std::cos(w * t) / (w * w) -
           curvature * std::sin(w * t) / (w * w * w);
}

double PolyCosIntegral(const MomentPiece& p, double w) {
    return PolyCosPrimitive(p, w, p.to) - PolyCosPrimitive(p, w, p.from);
}

}  // namespace

MomentDiagram RecordMomentDiagram(SpanLoad kind, double psi, double x) {
    // At |x| = 1 the divisor 1 - |x| is zero, so a is x itself and the load is dropped. Otherwise
    // x = 0.5 gives a = 1 and x = -0.75 gives a = -3.
    const bool endMomentsAlone = std::fabs(x) >= 1.0;
    const double a = endMomentsAlone ? x : x / (1.0 - std::fabs(x));
    const double linearSlope = psi * a - a;
    MomentDiagram diagram;
    diagram.kind = kind;
    if (kind == SpanLoad::Uniform) {
        // a (1 - t) + psi a t + (q l^2 / 2) t (1 - t)
        diagram.load = endMomentsAlone ? 0.0 : 8.0;
        // With load 8 the parabola is 4 t (1 - t), which is 1 at mid-span.
        const double half = diagram.load / 2.0;
        diagram.pieces = {{a, linearSlope + half, -half, 0.0, 1.0}};
    } else {
        // a (1 - t) + psi a t + (P l / 2) min(t, 1 - t)
        diagram.load = endMomentsAlone ? 0.0 : 4.0;
        const double half = diagram.load / 2.0;
        // The kink under the load needs two pieces. The second starts from a + half because half
        // (1 - t) = half - half t, and both give the same moment at t = 0.5.
        diagram.pieces = {{a, linearSlope + half, 0.0, 0.0, 0.5},
                          {a + half, linearSlope - half, 0.0, 0.5, 1.0}};
    }
    return diagram;
}

double PeakMoment(const MomentDiagram& diagram) {
    double peak = 0.0;
    for (const MomentPiece& p : diagram.pieces) {
        peak = std::max({peak, std::fabs(Evaluate(p, p.from)), std::fabs(Evaluate(p, p.to))});
        // A straight piece peaks at an end, and the vertex formula would divide by zero.
        if (p.c2 == 0.0) continue;
        const double vertex = -p.c1 / (2.0 * p.c2);
        // For the uniform load with psi = 0 and x = 0.5, m = 1 + 3t - 4t^2 has its vertex at t =
        // 3/8 and a peak of 1.5625, above both end values.
        if (vertex > p.from && vertex < p.to) peak = std::max(peak, std::fabs(Evaluate(p, vertex)));
    }
    return peak;
}

std::vector<double> SineCouplingIntegrals(const MomentDiagram& diagram, int terms) {
    // sin(m pi t) sin(n pi t) = (cos((m - n) pi t) - cos((m + n) pi t)) / 2
    constexpr double pi = std::numbers::pi;
    std::vector<double> integrals(static_cast<std::size_t>(terms) * terms, 0.0);
    for (int m = 1; m <= terms; ++m) {
        for (int n = 1; n <= terms; ++n) {
            double sum = 0.0;
            for (const MomentPiece& p : diagram.pieces)
                sum += PolyCosIntegral(p, (m - n) * pi) - PolyCosIntegral(p, (m + n) * pi);
            integrals[(m - 1) * terms + (n - 1)] = sum / 2.0;
        }
    }
    return integrals;
}

}  // namespace nenlib::ltbgen
