// Section classification: the limits of the part rules at each boundary, and whole points of each
// section group. Stresses in MPa; fy 235 MPa (epsilon 1) unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "common/steelsect/section_groups.h"
#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/testing/ns_fake_accessors.h"

namespace {

using steelno::CODE_Result;
using steelno::NsForces;
using steelno::NsPoint;
using steelsect::SectionData;

struct PartCase {
    double sigma1;  // internal: first edge; outstand: tip
    double sigma2;  // internal: second edge; outstand: root
    double epsilon;
    double ratio;
    SHORT expected;
};

TEST(NsClassification, InternalPartLimitsAtEachBoundary)
{
    const double eps355 = std::sqrt(235.0 / 355.0);  // 0.8136
    const PartCase cases[] = {
        // Uniform compression, alpha 1, psi 1: 396/12 = 33, 456/12 = 38, 42/(0.67 + 0.33) = 42.
        {100, 100, 1, 33.0, 1}, {100, 100, 1, 33.01, 2}, {100, 100, 1, 38.0, 2}, {100, 100, 1, 38.01, 3},
        {100, 100, 1, 42.0, 3}, {100, 100, 1, 42.01, 4},
        // Pure bending, alpha 0.5, psi -1: 36/0.5 = 72, 41.5/0.5 = 83, 62 * 2 * 1 = 124.
        {100, -100, 1, 72.0, 1}, {100, -100, 1, 72.01, 2}, {100, -100, 1, 83.0, 2}, {100, -100, 1, 83.01, 3},
        {100, -100, 1, 124.0, 3}, {100, -100, 1, 124.01, 4},
        // One edge at 0: alpha 1, psi 0, 42/0.67 = 62.687.
        {100, 0, 1, 62.68, 3}, {100, 0, 1, 62.69, 4},
        // alpha 150/200 = 0.75: 396/8.75 = 45.257, 456/8.75 = 52.114; psi -1/3: 42/0.56 = 75.
        {150, -50, 1, 45.25, 1}, {150, -50, 1, 45.26, 2}, {150, -50, 1, 52.11, 2}, {150, -50, 1, 52.12, 3},
        {150, -50, 1, 74.99, 3}, {150, -50, 1, 75.01, 4},
        // The first edge in tension: alpha 50/200 = 0.25: 36/0.25 = 144, 41.5/0.25 = 166; psi -3:
        // 62 * 4 * sqrt(3) = 429.55.
        {-150, 50, 1, 143.99, 1}, {-150, 50, 1, 144.01, 2}, {-150, 50, 1, 165.99, 2}, {-150, 50, 1, 166.01, 3},
        {-150, 50, 1, 429.5, 3}, {-150, 50, 1, 429.6, 4},
        // Neither edge compressed.
        {-100, -100, 1, 1000.0, 1}, {0, 0, 1, 1000.0, 1},
        // S355: 42 * 0.8136 = 34.172.
        {100, 100, eps355, 34.17, 3}, {100, 100, eps355, 34.18, 4},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(steelno::InternalPartClass(c.sigma1, c.sigma2, c.epsilon, c.ratio), c.expected)
            << c.sigma1 << " " << c.sigma2 << " ratio " << c.ratio;
    }
}

TEST(NsClassification, OutstandLimitsRolledAndWeldedAtEachBoundary)
{
    struct OutstandCase {
        PartCase part;
        bool welded;
    };
    const OutstandCase cases[] = {
        // Both edges 100: f 1, k 0.578/1.34 = 0.43134: 10, 11, 23 * 0.65677 = 15.106.
        {{100, 100, 1, 10.0, 1}, false}, {{100, 100, 1, 10.01, 2}, false}, {{100, 100, 1, 11.0, 2}, false},
        {{100, 100, 1, 11.01, 3}, false}, {{100, 100, 1, 15.10, 3}, false}, {{100, 100, 1, 15.11, 4}, false},
        // Welded: 9, 10, 21 * 0.65677 = 13.792.
        {{100, 100, 1, 9.0, 1}, true}, {{100, 100, 1, 9.01, 2}, true}, {{100, 100, 1, 10.0, 2}, true},
        {{100, 100, 1, 10.01, 3}, true}, {{100, 100, 1, 13.79, 3}, true}, {{100, 100, 1, 13.80, 4}, true},
        // The tip the larger, psi 0.5: k 0.57 - 0.105 + 0.0175 = 0.4825, 23 * 0.69462 = 15.976.
        {{100, 50, 1, 15.97, 3}, false}, {{100, 50, 1, 15.98, 4}, false},
        // The root the larger, psi 0.5: k 0.578/0.84 = 0.68810, 23 * 0.82952 = 19.079.
        {{50, 100, 1, 19.07, 3}, false}, {{50, 100, 1, 19.08, 4}, false},
        // The tip compressed, the root in tension: f 100/200 = 0.5: 20, 22; psi -1: k 0.85,
        // 23 * 0.92195 = 21.205, below 22, so no class 3.
        {{100, -100, 1, 20.0, 1}, false}, {{100, -100, 1, 20.01, 2}, false}, {{100, -100, 1, 21.2, 2}, false},
        {{100, -100, 1, 21.21, 4}, false},
        // The root compressed, the tip in tension: a 150/200 = 0.75, f = a sqrt(a) = 0.64952:
        // 15.396, 16.936; psi -1/3: k 1.7 + 5/3 + 17.1/9 = 5.26667, 23 * 2.29492 = 52.783.
        {{-50, 150, 1, 15.39, 1}, false}, {{-50, 150, 1, 15.40, 2}, false}, {{-50, 150, 1, 16.93, 2}, false},
        {{-50, 150, 1, 16.94, 3}, false}, {{-50, 150, 1, 52.78, 3}, false}, {{-50, 150, 1, 52.79, 4}, false},
        // Neither edge compressed.
        {{-10, -10, 1, 100.0, 1}, false},
    };
    for (const OutstandCase& c : cases) {
        const PartCase& p = c.part;
        EXPECT_EQ(steelno::OutstandPartClass(p.sigma1, p.sigma2, p.epsilon, p.ratio, c.welded), p.expected)
            << p.sigma1 << " " << p.sigma2 << " ratio " << p.ratio << (c.welded ? " welded" : "");
    }
}

// A section of unit stresses: A 0.01, I 1e-4 and every fibre at 0.25, so that N 1e6 gives 100 MPa,
// My 40000 gives +-100 MPa at z+/z-, and Mz 8000 gives +20 at y+ and -20 at y-.
SectionData Plates(SectionData s)
{
    s.d16 = s.d17 = s.d18 = s.d19 = 0.25;
    s.Iy = s.Iz = 1e-4;
    s.A = 0.01;
    return s;
}

struct PointCase {
    const char* name;
    SHORT shape;
    SectionData s;
    NsForces f;
    SHORT sectionClass;
    SHORT a;
    SHORT b;
    SHORT c;
    double ratioA;
    double ratioD;
};

class NsClassifyPoint : public ::testing::Test {
protected:
    CODE_Result Classify(SHORT shape, const SectionData& s, const NsForces& f, double fy = 235.0e6)
    {
        steelno::testing::NsFakeAccessors in;
        CODE_Result r;
        NsPoint p(in, in.def, r);
        p.shape = shape;
        p.sectionGroup = steelsect::SectionGroup(shape);
        p.sec = s;
        p.forces = f;
        p.material.fy = fy;
        steelno::ClassifySection(p);
        reason = p.reason;
        return r;
    }

    void Expect(const PointCase& c)
    {
        const CODE_Result r = Classify(c.shape, c.s, c.f);
        EXPECT_EQ(reason, 0) << c.name;
        EXPECT_EQ(r.SectionClass, c.sectionClass) << c.name;
        EXPECT_EQ(r.PartClassA, c.a) << c.name;
        EXPECT_EQ(r.PartClassB, c.b) << c.name;
        EXPECT_EQ(r.PartClassC, c.c) << c.name;
        EXPECT_NEAR(r.PartRatioA, c.ratioA, 1e-9) << c.name;
        EXPECT_NEAR(r.PartRatioD, c.ratioD, 1e-9) << c.name;
    }

    LONG reason = 0;
};

constexpr double kT = 0.0078125;  // 1/128: ratios of it are exact

TEST_F(NsClassifyPoint, TubesByDOverTEpsilonSquared)
{
    const NsForces n{1e6};
    const PointCase cases[] = {
        {"D/t 50", 34, Plates({.h = 50 * kT, .tw = kT}), n, 1, 1, 1, 1, 50.0, 50.0},
        {"D/t 70", 34, Plates({.h = 70 * kT, .tw = kT}), n, 2, 2, 2, 2, 70.0, 70.0},
        {"D/t 90.05", 46, Plates({.h = 90.05 * kT, .tw = kT}), n, 3, 3, 3, 3, 90.05, 90.05},
        {"D/t 90.1", 46, Plates({.h = 90.1 * kT, .tw = kT}), n, 4, 4, 4, 4, 90.1, 90.1},
        {"no wall, the flange thickness", 34, Plates({.h = 50 * kT, .tf = kT}), n, 1, 1, 1, 1, 50.0, 50.0},
    };
    for (const PointCase& c : cases) Expect(c);
    // S355: 50 * 235/355 = 33.10, so D/t 34 is class 2.
    const CODE_Result r = Classify(34, Plates({.h = 34 * kT, .tw = kT}), n, 355.0e6);
    EXPECT_EQ(r.SectionClass, 2);
}

TEST_F(NsClassifyPoint, BoxesInCompressionAndBending)
{
    const PointCase cases[] = {
        // Pure compression: 42 or more is 4, less is 1; (44t - 2t)/t = 42, (22t - 2t)/t = 20.
        {"compression at 42", 16, Plates({.h = 44 * kT, .b = 22 * kT, .tw = kT, .tf = kT}), {1e6}, 4, 4, 1, 1, 42, 20},
        // In tension nothing is compressed: class 1, with the section's ratios.
        {"tension", 16, Plates({.h = 44 * kT, .b = 22 * kT, .tw = kT, .tf = kT}), {-1e6}, 1, 1, 1, 1, 42, 20},
        {"compression at 40", 16, Plates({.h = 42 * kT, .b = 22 * kT, .tw = kT, .tf = kT}), {1e6}, 1, 1, 1, 1, 40, 20},
        // My only: webs psi -1, 72 < 80 <= 83 is 2; flanges uniform, 33 < 35 <= 38 is 2.
        {"My", 16, Plates({.h = 0.82, .b = 0.37, .tw = 0.01, .tf = 0.01}), {0, 40000}, 2, 2, 2, 2, 80, 35},
        // My and Mz: TL 120, TR 80, BL -80, BR -120. Web (120, -80): alpha 0.6, 396/6.8 = 58.2,
        // 456/6.8 = 67.1, so 60 is 2; web (80, -120): alpha 0.4, 36/0.4 = 90, so 1. Top flange
        // (120, 80): psi 2/3, 42/0.89 = 47.2, so 45 is 3; bottom flange in tension.
        {"My and Mz", 16, Plates({.h = 0.62, .b = 0.47, .tw = 0.01, .tf = 0.01}), {0, 40000, -8000}, 3, 2, 3, 3, 60, 45},
        // Three-plate box (group 3): (h - 3tf)/tw = 37, (b - 3tw)/tf = 20, uniform.
        {"group 3 Mz", 31, Plates({.h = 0.4, .b = 0.23, .tw = 0.01, .tf = 0.01}), {0, 0, 8000}, 2, 2, 1, 1, 37, 20},
    };
    for (const PointCase& c : cases) Expect(c);
}

TEST_F(NsClassifyPoint, ISectionsChannelsAndWeldedI)
{
    const PointCase cases[] = {
        // (0.45 - 0.04 - 0.04)/0.01 = 37, uniform 33 < 37 <= 38: 2; flanges 0.15/0.02 = 7.5: 1.
        {"rolled I in compression", 10, Plates({.h = 0.45, .b = 0.3, .tw = 0.01, .tf = 0.02, .r = 0.02}), {1e6}, 2,
         2, 1, 1, 37, 7.5},
        // No compressed corner (shear alone): class 1, the flange ratio 0.15/0.02 = 7.5 all the same.
        {"rolled I without normal forces", 10, Plates({.h = 0.45, .b = 0.3, .tw = 0.01, .tf = 0.02, .r = 0.02}), {}, 1,
         1, 1, 1, 37, 7.5},
        // My only: the web at psi -1 is 1; both flanges by 11 < 12 <= 15, the tension one too.
        {"rolled I in My", 10, Plates({.h = 0.45, .b = 0.48, .tw = 0.01, .tf = 0.02, .r = 0.02}), {0, 40000}, 3, 1, 3,
         3, 37, 12},
        // Mz: tip 20, root 0: f 1, psi 0, k 0.57, 23 * 0.755 = 17.36, so 16 is 3, not 4 as by the
        // fixed 15; the web has no compressed edge.
        {"rolled I in Mz", 10, Plates({.h = 0.45, .b = 0.64, .tw = 0.01, .tf = 0.02, .r = 0.02}), {0, 0, 8000}, 3, 1,
         3, 3, 37, 16},
        // Welded, unequal flanges, My only: web (0.55 - 0.02 - 0.01 - 0.02)/0.01 = 50 at psi -1:
        // 1; top (0.15 - 0.015)/0.02 = 6.75 <= 9: 1; bottom (0.11 - 0.015)/0.01 = 9.5: 2.
        {"welded I 48", 48, Plates({.h = 0.55, .b = 0.3, .b2 = 0.22, .tw = 0.01, .tf = 0.02, .tf2 = 0.01}),
         {0, 40000}, 2, 1, 1, 2, 50, 6.75},
    };
    for (const PointCase& c : cases) Expect(c);

    // Channel, Mz -1000: y- (tips) 1000 * 0.06/1e-6 = 60 MPa, y+ (web) -20 MPa. Flange: f
    // 60/80 = 0.75: 13.33, 14.67; psi -1/3: k 0.6478, 23 * 0.8048 = 18.51; b/tf = 15: 3.
    SectionData channel = Plates({.h = 0.2, .b = 0.12, .tw = 0.006, .tf = 0.008, .r = 0.01});
    channel.d16 = 0.06;
    channel.d17 = 0.02;
    channel.Iz = 1e-6;
    Expect({"channel in Mz", 37, channel, {0, 0, -1000}, 3, 1, 3, 3, (0.2 - 0.016 - 0.02) / 0.006, 15});

    const CODE_Result r =
        Classify(48, Plates({.h = 0.55, .b = 0.3, .b2 = 0.22, .tw = 0.01, .tf = 0.02, .tf2 = 0.01}), {0, 40000});
    EXPECT_NEAR(r.PartRatioC, 9.5, 1e-9);
}

TEST_F(NsClassifyPoint, AnglesAndTees)
{
    const PointCase cases[] = {
        // Pure compression: max(h, b)/t = 10 <= 15 and (b + h)/2t = 10 <= 11.5: 3, never 1 or 2.
        {"angle in compression", 1, Plates({.h = 0.08, .b = 0.08, .tw = 0.008}), {1e6}, 3, 3, 3, 3, 10, 10},
        // (0.1 + 0.1)/0.016 = 12.5 > 11.5: 4.
        {"slender angle", 1, Plates({.h = 0.1, .b = 0.1, .tw = 0.008}), {1e6}, 4, 4, 4, 4, 12.5, 12.5},
        // |My| 1e-6 leaves the compression rule: every edge at 100 MPa, legs 10 <= 10: 1.
        {"angle with My", 1, Plates({.h = 0.08, .b = 0.08, .tw = 0.008}), {1e6, -1e-6}, 1, 1, 1, 1, 10, 10},
    };
    for (const PointCase& c : cases) Expect(c);
}

// A tee's flange lies on the side of its nearer fibre, whichever index names it; fibres alike
// leave it to the index (32 and 33 stand on their flange). Fibres 0.05 and 0.15 from the
// centroid, Iy 1e-5, under My 1000: 5 MPa at the near fibre's side, -15 at the far one's.
// Hanging from its flange: stem tip -15, root 5: a 0.25, f 0.125, psi -1/3, k 1.7 + 5/3 + 1.9
// = 5.267, 23 * 2.295 = 52.8, so h/tw 30 is 1; the flange (5, 5) at b/2tf 5 is 1.
// Standing on it, My 1000 compresses the stem tip on top: tip 15, root -5: f 0.75, psi -1/3,
// k 0.57 + 0.07 + 0.0078 = 0.6478, 23 * 0.805 = 18.5, so 30 is 4; the flange in tension is 1;
// hanging, My -1000 does the same to the tip below.
// Fibres alike (0.25), My 40000: +-100 MPa. Standing: tip 100, root -100: f 0.5, psi -1, k 0.85,
// 23 * 0.922 = 21.2: 4. Hanging: tip -100, root 100: a 0.5, f 0.354, psi -1, k 23.8, limits
// 10/f = 28.28, 11/f = 31.11: 30 is 2; the flange, tips and root at 100: k 0.578/1.34, b/2tf 5: 1.
TEST_F(NsClassifyPoint, TeeFlangeOnTheSideOfItsNearerFibre)
{
    SectionData hanging = Plates({.h = 0.3, .b = 0.2, .tw = 0.01, .tf = 0.02});
    hanging.d18 = 0.05;
    hanging.d19 = 0.15;
    hanging.Iy = 1e-5;
    SectionData standing = hanging;
    std::swap(standing.d18, standing.d19);
    const SectionData alike = Plates({.h = 0.3, .b = 0.2, .tw = 0.01, .tf = 0.02});
    const PointCase cases[] = {
        {"tee 26 hanging", 26, hanging, {0, 1000}, 1, 1, 1, 1, 5, 30},
        {"tee 32 hanging", 32, hanging, {0, 1000}, 1, 1, 1, 1, 5, 30},
        {"tee 32 standing", 32, standing, {0, 1000}, 4, 4, 1, 1, 5, 30},
        {"tee 26 standing", 26, standing, {0, 1000}, 4, 4, 1, 1, 5, 30},
        {"tee 26 hanging, its tip compressed", 26, hanging, {0, -1000}, 4, 4, 1, 1, 5, 30},
        {"tee 32, fibres alike", 32, alike, {0, 40000}, 4, 4, 1, 1, 5, 30},
        {"tee 26, fibres alike", 26, alike, {0, 40000}, 2, 2, 1, 1, 5, 30},
    };
    for (const PointCase& c : cases) Expect(c);
}

TEST_F(NsClassifyPoint, NothingCompressedIsClassOneInEveryGroup)
{
    const SectionData s = Plates({.h = 0.5, .b = 0.3, .b2 = 0.3, .tw = 0.001, .tf = 0.001, .tf2 = 0.001});
    for (SHORT shape : {10, 16, 31, 34, 1, 5, 26, 37, 47, 48, 41}) {
        for (const NsForces& f : {NsForces{-1e6}, NsForces{}}) {
            const CODE_Result r = Classify(shape, s, f);
            EXPECT_EQ(r.SectionClass, 1) << shape;
            EXPECT_EQ(r.PartClassA, 1) << shape;
            EXPECT_EQ(r.PartClassB, 1) << shape;
            EXPECT_EQ(r.PartClassC, 1) << shape;
        }
    }
    // No plate parts (group 5) under compression: the section 1, its parts 4.
    Expect({"group 5", 41, s, {1e6}, 1, 4, 4, 4, 0, 1.0});
}

TEST_F(NsClassifyPoint, ZeroThicknessOrStrengthIsNotCheckable)
{
    Classify(10, Plates({.h = 0.45, .b = 0.3, .tf = 0.02}), {1e6});
    EXPECT_EQ(reason, steelno::kReasonInvalidSection);
    Classify(48, Plates({.h = 0.45, .b = 0.3, .tw = 0.01, .tf = 0.02}), {1e6});
    EXPECT_EQ(reason, steelno::kReasonInvalidSection);
    Classify(10, Plates({.h = 0.45, .b = 0.3, .tw = 0.01, .tf = 0.02}), {1e6}, 0.0);
    EXPECT_EQ(reason, steelno::kReasonInvalidMaterial);
}

}  // namespace
