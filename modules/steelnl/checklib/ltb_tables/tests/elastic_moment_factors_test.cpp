// The mechanics behind the tables: moment diagrams of the records, and C1, C2 against cases
// worked by hand and published values.
#include "modules/steelnl/checklib/ltb_tables/generator/elastic_moment_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/steelnl/checklib/ltb_tables/generator/moment_diagram.h"
#include "modules/steelnl/checklib/ltb_tables/generator/moment_factor_generator.h"

namespace nenlib::ltbgen {
namespace {

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

struct PeakCase {
    SpanLoad kind;
    double psi, x, peak;
};

// a = x / (1 - |x|), span moment q l^2 / 8 = P l / 4 = 1.
constexpr PeakCase kPeakCases[] = {
    {SpanLoad::Uniform, 1.0, 0.5, 2.0},      // 1 + 4t(1 - t), top at mid-span
    {SpanLoad::Uniform, -1.0, 0.5, 1.25},    // (1 - 2t) + 4t(1 - t), top at t = 1/4
    {SpanLoad::Uniform, 1.0, -0.5, 1.0},     // -1 + 4t(1 - t): -1 at the ends, 0 at mid-span
    {SpanLoad::Uniform, 0.0, 0.75, 3.0625},  // 3(1 - t) + 4t(1 - t), top at t = 1/8
    {SpanLoad::CentralPoint, 1.0, 0.5, 2.0},     // 1 at the ends, 2 at mid-span
    {SpanLoad::CentralPoint, 0.0, -0.5, 1.0},    // -1, 0.5 at mid-span, 0
    {SpanLoad::CentralPoint, -0.5, 1.0, 1.0},    // end moments alone
};

TEST(RecordMomentDiagram, PeakMomentWorkedByHand) {
    for (const PeakCase& c : kPeakCases) {
        SCOPED_TRACE(testing::Message() << "psi " << c.psi << " x " << c.x);
        EXPECT_NEAR(PeakMoment(RecordMomentDiagram(c.kind, c.psi, c.x)), c.peak, 1e-12);
    }
}

// The end moment a and the load give back x = 8a / (8|a| + q l^2) and 4a / (4|a| + P l).
TEST(RecordMomentDiagram, EndMomentAndLoadGiveBackX) {
    for (double x : {-0.99, -0.5, -0.01, 0.0, 0.3, 0.5, 0.99}) {
        const MomentDiagram uniform = RecordMomentDiagram(SpanLoad::Uniform, 0.5, x);
        const double a = uniform.pieces.front().c0;
        EXPECT_NEAR(8.0 * a / (8.0 * std::fabs(a) + uniform.load), x, 1e-12);
        const MomentDiagram point = RecordMomentDiagram(SpanLoad::CentralPoint, 0.5, x);
        const double b = point.pieces.front().c0;
        EXPECT_NEAR(4.0 * b / (4.0 * std::fabs(b) + point.load), x, 1e-12);
    }
}

// Uniform bending: Mcr = pi/l sqrt(E Iz G It (1 + kappa^2)) exactly, so C1 = 1 at any kappa.
TEST(ElasticMomentFactors, UniformMomentIsTheReference) {
    for (double kappa : {0.0, 0.364, 1.0, 3.0}) {
        for (double x : {-1.0, 1.0}) {
            const ElasticFactors f =
                ElasticMomentFactors(RecordMomentDiagram(SpanLoad::Uniform, 1.0, x), kappa, 40);
            EXPECT_NEAR(f.C1, 1.0, 1e-12) << "kappa " << kappa;
            EXPECT_EQ(f.C2, 0.0);
        }
    }
}

struct OneTermCase {
    const char* name;
    SpanLoad kind;
    double psi, x, C1, C2;
};

// One sine term: C1 = 1 / (2 I11), C2 = 4 C1 / pi^2 (H11 = q l^2 / pi^2 or 2 P l / pi^2 over
// 2 D1 times sqrt(1 + kappa^2) mu), both free of kappa.
//   uniform load: I11 = 4 int t(1 - t) sin^2(pi t) dt = 1/3 + 1/pi^2
//   point load:   I11 = 4 int_0^1/2 t sin^2(pi t) dt = 1/4 + 1/pi^2
//   end moments:  I11 = int ((1 - t) + psi t) sin^2(pi t) dt = (1 + psi) / 4
const OneTermCase kOneTermCases[] = {
    {"uniform load", SpanLoad::Uniform, 1.0, 0.0, 3.0 * kPi2 / (2.0 * (kPi2 + 3.0)), 6.0 / (kPi2 + 3.0)},
    {"point load", SpanLoad::CentralPoint, 1.0, 0.0, 2.0 * kPi2 / (kPi2 + 4.0), 8.0 / (kPi2 + 4.0)},
    {"psi 0.5", SpanLoad::Uniform, 0.5, 1.0, 2.0 / 1.5, 0.0},
    {"psi 0", SpanLoad::CentralPoint, 0.0, -1.0, 2.0, 0.0},
};

TEST(ElasticMomentFactors, OneSineTermWorkedByHand) {
    for (const OneTermCase& c : kOneTermCases) {
        for (double kappa : {0.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", kappa " << kappa);
            const ElasticFactors f = ElasticMomentFactors(RecordMomentDiagram(c.kind, c.psi, c.x), kappa, 1);
            EXPECT_NEAR(f.C1, c.C1, 1e-12);
            EXPECT_NEAR(f.C2, c.C2, 1e-12);
        }
    }
}

// Published moment factors of a span load alone at the shear centre (ENV 1993-1-1 Annex F,
// k = 1): C1 = 1.132 uniform, 1.365 point load; the converged factor approaches them as warping
// grows and stays below them, and the tables' kappa lies between.
TEST(ElasticMomentFactors, SpanLoadAloneNearThePublishedFactors) {
    struct Case {
        SpanLoad kind;
        double published;
    };
    for (const Case c : {Case{SpanLoad::Uniform, 1.132}, Case{SpanLoad::CentralPoint, 1.365}}) {
        const MomentDiagram diagram = RecordMomentDiagram(c.kind, 1.0, 0.0);
        const double noWarping = ElasticMomentFactors(diagram, 0.0, 40).C1;
        const double tables = ElasticMomentFactors(diagram, kKappa, 40).C1;
        const double stiffWarping = ElasticMomentFactors(diagram, 3.0, 40).C1;
        EXPECT_LT(noWarping, tables);
        EXPECT_LT(tables, stiffWarping);
        EXPECT_LT(stiffWarping, c.published);
        EXPECT_NEAR(stiffWarping, c.published, 0.003 * c.published);
    }
}

// psi = -1: x and -x are mirror images, which lets the generator mirror that row.
TEST(ElasticMomentFactors, OppositeEndMomentsMirrorInX) {
    for (SpanLoad kind : {SpanLoad::Uniform, SpanLoad::CentralPoint}) {
        for (double x : {0.1, 0.5, 0.9}) {
            const ElasticFactors left = ElasticMomentFactors(RecordMomentDiagram(kind, -1.0, -x), kKappa, 40);
            const ElasticFactors right = ElasticMomentFactors(RecordMomentDiagram(kind, -1.0, x), kKappa, 40);
            EXPECT_NEAR(left.C1, right.C1, 1e-10);
            EXPECT_NEAR(left.C2, right.C2, 1e-10);
        }
    }
}

}  // namespace
}  // namespace nenlib::ltbgen
