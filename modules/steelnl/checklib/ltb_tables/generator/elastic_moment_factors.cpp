/*
 * Turns a moment diagram into C1 and C2 by solving a symmetric eigenvalue problem in sine
 * coefficients. The coupling integrals are scaled by the peak moment, weighted by the torsional
 * stiffness and passed to LargestEigenpair. C1 follows from the eigenvalue, C2 from the
 * eigenvector turned back into twist coefficients. The diagram's peak must not be zero, since
 * integrals and load are divided by it.
 */
#include "modules/steelnl/checklib/ltb_tables/generator/elastic_moment_factors.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "modules/steelnl/checklib/ltb_tables/generator/symmetric_eigen.h"

namespace nenlib::ltbgen {
namespace {

constexpr double kPiSquared = std::numbers::pi * std::numbers::pi;

// Torsional stiffness of sine term n: n^2 (1 + kappa^2 n^2).
std::vector<double> TorsionStiffness(double kappa, int terms) {
    std::vector<double> d(terms);
    for (int n = 1; n <= terms; ++n) d[n - 1] = n * n * (1.0 + kappa * kappa * n * n);
    return d;
}

// W = D^-1/2 I^T I D^-1/2: the twist problem once the lateral deflection is eliminated.
std::vector<double> ReducedCoupling(const std::vector<double>& integrals,
                                    const std::vector<double>& d, int terms) {
    std::vector<double> w(static_cast<std::size_t>(terms) * terms, 0.0);
    for (int i = 0; i < terms; ++i) {
        for (int j = 0; j < terms; ++j) {
            double sum = 0.0;
            for (int k = 0; k < terms; ++k) sum += integrals[k * terms + i] * integrals[k * terms + j];
            w[i * terms + j] = sum / std::sqrt(d[i] * d[j]);
        }
    }
    return w;
}

// b^T H b: the load-height form of the span load for the twist coefficients b.
double LoadHeightForm(const MomentDiagram& diagram, double peak, const std::vector<double>& b) {
    const double load = diagram.load / peak;
    if (diagram.kind == SpanLoad::Uniform) {
        double sum = 0.0;
        for (double bn : b) sum += bn * bn;
        return load / kPiSquared * sum;
    }
    double midspanTwist = 0.0;  // sin(n pi / 2) = 1, 0, -1, 0, ...
    // Even terms are zero at mid-span and are skipped; n = 1, 5, 9 add and n = 3, 7, 11 subtract.
    for (std::size_t n = 1; n <= b.size(); n += 2) midspanTwist += (n % 4 == 1 ? 1.0 : -1.0) * b[n - 1];
    return 2.0 * load / kPiSquared * midspanTwist * midspanTwist;
}

}  // namespace

ElasticFactors ElasticMomentFactors(const MomentDiagram& diagram, double kappa, int terms) {
    const double peak = PeakMoment(diagram);
    std::vector<double> integrals = SineCouplingIntegrals(diagram, terms);
    for (double& value : integrals) value /= peak;
    const std::vector<double> d = TorsionStiffness(kappa, terms);
    const Eigenpair mode = LargestEigenpair(ReducedCoupling(integrals, d, terms), terms);

    // The eigenvalue is 1 / (4 mu^2), so the largest one gives the lowest critical moment. For
    // uniform moment and kappa = 0, I11 = 1/2 gives the value 1/4, mu = 1 and C1 = 1.
    const double mu = 1.0 / (2.0 * std::sqrt(mode.value));
    const double root = std::sqrt(1.0 + kappa * kappa);
    ElasticFactors factors;
    factors.C1 = mu / root;
    // Without a span load there is no load height to account for, so C2 keeps its default 0.
    if (diagram.load == 0.0) return factors;

    std::vector<double> b(terms);
    double twistEnergy = 0.0;
    for (int n = 0; n < terms; ++n) {
        // The eigenvector belongs to D^1/2 b, hence the division. Its sign and length do not
        // matter, since C2 is a ratio of two quadratic forms in b.
        b[n] = mode.vector[n] / std::sqrt(d[n]);
        twistEnergy += d[n] * b[n] * b[n];
    }
    factors.C2 = root * mu * LoadHeightForm(diagram, peak, b) / (2.0 * twistEnergy);
    return factors;
}

}  // namespace nenlib::ltbgen
