// Cross-section classification worked by hand at the width-to-thickness limits of NEN 6770.
// Unless a case says otherwise: fy = 235 (epsilon = 1), A = 10000 mm², Wel,y = 1e6 mm³ and
// Wel,z = 1e5 mm³ on both sides, so FX = -1000 N gives -0.1 N/mm² everywhere, MY = 1e8 N·mm
// ±100 and MZ = 1e7 N·mm ±100 N/mm². Each limit is met just below and just above.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/cross_section_class.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

constexpr int16_t kRolled = kFabricationRolled;
constexpr int16_t kWelded = kFabricationWelded;

struct ClassShape {
    int16_t type;
    int16_t fabrication;
    float h, b, t1, t2, r1, r2;
};

struct Load {
    float fx, my, mz;
};

struct ClassCase {
    const char* name;
    ClassShape shape;
    Load load;
    int16_t expected;
    float fy = 235.0f;
};

void SetShape(TestModel& t, const ClassShape& s)
{
    NLIB_Section& section = t.Section();
    section.Type = s.type;
    section.Fabrication = s.fabrication;
    section.H = section.H2 = s.h;
    section.B = s.b;
    section.T1 = s.t1;
    section.T2 = s.t2;
    section.R1 = s.r1;
    section.R2 = s.r2;
    section.Area = 10000.0f;
    section.Props[kPropWelY1] = section.Props[kPropWelY2] = 1e6f;
    section.Props[kPropWelZ1] = section.Props[kPropWelZ2] = 1e5f;
}

void SetFy(TestModel& t, float fy)
{
    for (int i = 0; i < t.model.Geometry.PointCount; ++i) t.model.Geometry.Points[i].Fy = fy;
}

int16_t Classify(TestModel& t, int16_t point = 1)
{
    return ClassifyCrossSection(&t.context, t.model.Header, t.model.Sections, t.model.InitialSections,
                                t.model.Materials, 0, 0, &t.model.Geometry, &t.model.Member, point);
}

int16_t Classify(const ClassCase& c)
{
    TestModel t;
    SetShape(t, c.shape);
    SetFy(t, c.fy);
    t.Forces(1) = {c.load.fx, 0.0f, 0.0f, c.load.my, c.load.mz, 0.0f, 0.0f};
    return Classify(t);
}

void ExpectClasses(const ClassCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(Classify(cases[i]), cases[i].expected) << cases[i].name;
}

template <size_t N>
void ExpectClasses(const ClassCase (&cases)[N])
{
    ExpectClasses(cases, N);
}

constexpr Load kCompression{-1000.0f, 0.0f, 0.0f};
constexpr Load kBendingY{0.0f, 1e8f, 0.0f};

TEST(ClassFromLimits, EachLimitIncludesItsRatio)
{
    EXPECT_EQ(ClassFromLimits(10.0f, 10.0f, 11.0f, 15.0f), 1);
    EXPECT_EQ(ClassFromLimits(11.0f, 10.0f, 11.0f, 15.0f), 2);
    EXPECT_EQ(ClassFromLimits(15.0f, 10.0f, 11.0f, 15.0f), 3);
    EXPECT_EQ(ClassFromLimits(15.01f, 10.0f, 11.0f, 15.0f), 4);
    // Three equal limits leave only 1 or 4.
    EXPECT_EQ(ClassFromLimits(42.0f, 42.0f, 42.0f, 42.0f), 1);
    EXPECT_EQ(ClassFromLimits(42.01f, 42.0f, 42.0f, 42.0f), 4);
    // A class-3 limit below the class-2 limit: ratios between them are class 2, above both class 4.
    EXPECT_EQ(ClassFromLimits(21.0f, 20.0f, 22.0f, 18.4f), 2);
    EXPECT_EQ(ClassFromLimits(22.1f, 20.0f, 22.0f, 18.4f), 4);
}

TEST(SteelEpsilon, RootOf235OverFy)
{
    EXPECT_FLOAT_EQ(SteelEpsilon(235.0f), 1.0f);
    EXPECT_NEAR(SteelEpsilon(355.0f), 0.8136165f, 1e-5f * 0.8136165f);  // sqrt(235/355)
    EXPECT_NEAR(SteelEpsilon(165.0f), 1.1934162f, 1e-5f * 1.1934162f);  // sqrt(235/165)
    EXPECT_EQ(SteelEpsilon(0.0f), 0.0f);  // no NaN for a strength that cannot be classified
}

TEST(PlateBucklingFactor, OutstandWithTheFreeEdgeMoreCompressed)
{
    const struct {
        float psi, k;
    } cases[] = {
        {-3.0f, 0.85f},       // below -1
        {-1.0f, 0.85f},
        {-0.5f, 0.6925f},     // 0.57 + 0.105 + 0.0175
        {-0.0000005f, 0.57f},
        {0.0f, 0.57f},
        {0.5f, 0.4825f},      // 0.57 - 0.105 + 0.0175
        {0.999999f, 0.43f},
        {2.0f, 0.43f},
        {-0.999999f, 0.85f},  // 0.57 + 0.21 + 0.07 by the formula, continuous with the -1 value
    };
    for (const auto& c : cases) EXPECT_NEAR(PlateBucklingFactor(c.psi), c.k, 1e-5f * c.k) << c.psi;
}

// Rolled I (type 2), tw = tf = 10, r = 0, b = 100 (outstand 50/10 = 5: class 1), d = h - 20.
TEST(ClassifyCrossSection, WebInUniformCompression)
{
    // Not bent: alpha = 1, so 396/(13 - 1) = 33 and 456/12 = 38; psi = 1 gives 42/(0.67 + 0.33) = 42.
    // At fy = 355, epsilon = 0.813617: 33e = 26.849, 38e = 30.917, 42e = 34.172.
    const ClassCase cases[] = {
        {"d/tw 32.9", {2, kRolled, 349, 100, 10, 10, 0, 0}, kCompression, 1},
        {"d/tw 33.1", {2, kRolled, 351, 100, 10, 10, 0, 0}, kCompression, 2},
        {"d/tw 37.9", {2, kRolled, 399, 100, 10, 10, 0, 0}, kCompression, 2},
        {"d/tw 38.1", {2, kRolled, 401, 100, 10, 10, 0, 0}, kCompression, 3},
        {"d/tw 41.9", {2, kRolled, 439, 100, 10, 10, 0, 0}, kCompression, 3},
        {"d/tw 42.1", {2, kRolled, 441, 100, 10, 10, 0, 0}, kCompression, 4},
        {"S355 d/tw 26.8", {2, kRolled, 288, 100, 10, 10, 0, 0}, kCompression, 1, 355.0f},
        {"S355 d/tw 26.9", {2, kRolled, 289, 100, 10, 10, 0, 0}, kCompression, 2, 355.0f},
        {"S355 d/tw 30.9", {2, kRolled, 329, 100, 10, 10, 0, 0}, kCompression, 2, 355.0f},
        {"S355 d/tw 31.0", {2, kRolled, 330, 100, 10, 10, 0, 0}, kCompression, 3, 355.0f},
        {"S355 d/tw 34.1", {2, kRolled, 361, 100, 10, 10, 0, 0}, kCompression, 3, 355.0f},
        {"S355 d/tw 34.3", {2, kRolled, 363, 100, 10, 10, 0, 0}, kCompression, 4, 355.0f},
        // The root radius shortens the web: d = 441 - 20 - 2 * 5 = 411, 41.1 <= 42.
        {"radius", {2, kRolled, 441, 100, 10, 10, 5, 0}, kCompression, 3},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, WebInPureBending)
{
    // No axial force: alpha = 0.5, so 36/0.5 = 72 and 41.5/0.5 = 83; corners -100, -100, 100, 100
    // give psi = 100 / -100 = -1 and 62 (1 + 1) sqrt(1) = 124.
    const ClassCase cases[] = {
        {"d/tw 71.9", {2, kRolled, 739, 100, 10, 10, 0, 0}, kBendingY, 1},
        {"d/tw 72.1", {2, kRolled, 741, 100, 10, 10, 0, 0}, kBendingY, 2},
        {"d/tw 82.9", {2, kRolled, 849, 100, 10, 10, 0, 0}, kBendingY, 2},
        {"d/tw 83.1", {2, kRolled, 851, 100, 10, 10, 0, 0}, kBendingY, 3},
        {"d/tw 123.9", {2, kRolled, 1259, 100, 10, 10, 0, 0}, kBendingY, 3},
        {"d/tw 124.1", {2, kRolled, 1261, 100, 10, 10, 0, 0}, kBendingY, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, WebInCompressionAndBending)
{
    // FX = -(d/2) tw fy puts a strip a = (-FX/fy)/tw = d/2 in compression: alpha = (d + d/2)/(2d)
    // = 0.75, 13 alpha - 1 = 8.75, limits 396/8.75 = 45.257 and 456/8.75 = 52.114.
    // d = 525: FX = -616875, sigmaN = -61.69; corners -161.69, -161.69, 38.31, 38.31, psi =
    // 38.31/-161.69 = -0.23695, 42/(0.67 - 0.07819) = 70.97.
    // FX = -1e6, MY = 1e8: corners -200, -200, 0, 0, psi = 0, 42/0.67 = 62.687; a = 4255.3/10 =
    // 425.53, d = 626: alpha = 1051.53/1252 = 0.83988, class 2 up to 456/9.9185 = 45.97 only.
    // FX = +235000, MY = 1e8: corners -76.5, -76.5, 123.5, 123.5, psi = -1.614379, 62 (2.614379)
    // sqrt(1.614379) = 205.95; a = -100, d = 2059: alpha = 1959/4118 = 0.4757, 41.5/alpha = 87.24.
    const ClassCase cases[] = {
        {"alpha 0.75 d/tw 45.0", {2, kRolled, 470, 100, 10, 10, 0, 0}, {-528750.0f, 1e8f, 0.0f}, 1},
        {"alpha 0.75 d/tw 45.5", {2, kRolled, 475, 100, 10, 10, 0, 0}, {-534625.0f, 1e8f, 0.0f}, 2},
        {"alpha 0.75 d/tw 52.0", {2, kRolled, 540, 100, 10, 10, 0, 0}, {-611000.0f, 1e8f, 0.0f}, 2},
        {"alpha 0.75 d/tw 52.5", {2, kRolled, 545, 100, 10, 10, 0, 0}, {-616875.0f, 1e8f, 0.0f}, 3},
        {"psi 0 d/tw 62.6", {2, kRolled, 646, 100, 10, 10, 0, 0}, {-1e6f, 1e8f, 0.0f}, 3},
        {"psi 0 d/tw 62.8", {2, kRolled, 648, 100, 10, 10, 0, 0}, {-1e6f, 1e8f, 0.0f}, 4},
        {"psi -1.61 d/tw 205.9", {2, kRolled, 2079, 100, 10, 10, 0, 0}, {235000.0f, 1e8f, 0.0f}, 3},
        {"psi -1.61 d/tw 206.1", {2, kRolled, 2081, 100, 10, 10, 0, 0}, {235000.0f, 1e8f, 0.0f}, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, WebOfAnIBentAboutZCountsOnlyUnderCompression)
{
    // d/tw = 200. MZ = 1e7 governs (axis 2). Without FX < -50 N the web is skipped and the outstand
    // (alpha 1, psi = 0, 23 sqrt(0.57) = 17.36; 50/10 = 5) gives class 1. With FX = -1000 the web
    // counts: corners -100.1, 99.9, -100.1, 99.9 give psi = 1 and the limit 42, so class 4.
    const ClassShape slender{2, kRolled, 2020, 100, 10, 10, 0, 0};
    const ClassCase cases[] = {
        {"no axial force", slender, {0.0f, 0.0f, 1e7f}, 1},
        {"FX -49", slender, {-49.0f, 0.0f, 1e7f}, 1},
        {"FX -51", slender, {-51.0f, 0.0f, 1e7f}, 4},
        {"FX -1000", slender, {-1000.0f, 0.0f, 1e7f}, 4},
    };
    ExpectClasses(cases);
}

// I (type 2) 200 deep, tw = tf = 10: rolled web 180/10 = 18, welded (r = 5) 170/10 = 17, class 1.
TEST(ClassifyCrossSection, OutstandsInUniformCompression)
{
    // Rolled c = b/2: 10, 11, 15. Welded c = (b - 10)/2 - 5 = b/2 - 10: 9, 10, 14.
    const ClassCase cases[] = {
        {"rolled c/t 9.9", {2, kRolled, 200, 198, 10, 10, 0, 0}, kCompression, 1},
        {"rolled c/t 10.1", {2, kRolled, 200, 202, 10, 10, 0, 0}, kCompression, 2},
        {"rolled c/t 10.9", {2, kRolled, 200, 218, 10, 10, 0, 0}, kCompression, 2},
        {"rolled c/t 11.1", {2, kRolled, 200, 222, 10, 10, 0, 0}, kCompression, 3},
        {"rolled c/t 14.9", {2, kRolled, 200, 298, 10, 10, 0, 0}, kCompression, 3},
        {"rolled c/t 15.1", {2, kRolled, 200, 302, 10, 10, 0, 0}, kCompression, 4},
        {"welded c/t 8.9", {2, kWelded, 200, 198, 10, 10, 5, 0}, kCompression, 1},
        {"welded c/t 9.1", {2, kWelded, 200, 202, 10, 10, 5, 0}, kCompression, 2},
        {"welded c/t 9.9", {2, kWelded, 200, 218, 10, 10, 5, 0}, kCompression, 2},
        {"welded c/t 10.1", {2, kWelded, 200, 222, 10, 10, 5, 0}, kCompression, 3},
        {"welded c/t 13.9", {2, kWelded, 200, 298, 10, 10, 5, 0}, kCompression, 3},
        {"welded c/t 14.1", {2, kWelded, 200, 302, 10, 10, 5, 0}, kCompression, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, OutstandsUnderBendingAboutZ)
{
    // FX = -500000 (sigmaN = -50), MZ = 5e6 (±50): the outstand is wholly compressed (alpha = 1);
    // corners -100, 0 give psi = -50/-100 = 0.5, k = 0.4825: rolled 10, 11, 23 sqrt(k) = 15.976,
    // welded 9, 10, 21 sqrt(k) = 14.587. The web (axis 2, compressed) is 18 or 17 with alpha = 1.
    const Load load{-500000.0f, 0.0f, 5e6f};
    const ClassCase cases[] = {
        {"rolled c/t 9.9", {2, kRolled, 200, 198, 10, 10, 0, 0}, load, 1},
        {"rolled c/t 10.1", {2, kRolled, 200, 202, 10, 10, 0, 0}, load, 2},
        {"rolled c/t 15.9", {2, kRolled, 200, 318, 10, 10, 0, 0}, load, 3},
        {"rolled c/t 16.1", {2, kRolled, 200, 322, 10, 10, 0, 0}, load, 4},
        {"welded c/t 8.9", {2, kWelded, 200, 198, 10, 10, 5, 0}, load, 1},
        {"welded c/t 9.1", {2, kWelded, 200, 202, 10, 10, 5, 0}, load, 2},
        {"welded c/t 14.5", {2, kWelded, 200, 310, 10, 10, 5, 0}, load, 3},
        {"welded c/t 14.7", {2, kWelded, 200, 314, 10, 10, 5, 0}, load, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, OutstandPartlyInTensionScalesItsLimitsByAlpha)
{
    // tf = 5, MZ = 1e7 (±100), FX = 2350 c: the tension strip (FX/fy)/(2 tf) * 0.5 = c/2 leaves
    // alpha = 0.5, so 10/0.5 = 20 and 11/0.5 = 22. sigmaN = 23.38 (c = 99.5) to 25.97 (c = 110.5)
    // gives psi = sigmaN / (sigmaN - 100) = -0.305 to -0.351, k = 0.641 to 0.652 and a class-3
    // limit 23 sqrt(k) = 18.41 to 18.58, below 20: above 22 the outstand is class 4.
    const ClassCase cases[] = {
        {"c/t 19.9", {2, kRolled, 200, 199, 10, 5, 0, 0}, {233825.0f, 0.0f, 1e7f}, 1},
        {"c/t 20.1", {2, kRolled, 200, 201, 10, 5, 0, 0}, {236175.0f, 0.0f, 1e7f}, 2},
        {"c/t 21.9", {2, kRolled, 200, 219, 10, 5, 0, 0}, {257325.0f, 0.0f, 1e7f}, 2},
        {"c/t 22.1", {2, kRolled, 200, 221, 10, 5, 0, 0}, {259675.0f, 0.0f, 1e7f}, 4},
        // FX = 4700 c: the whole outstand is in tension (alpha 0), class 1 even at c/t = 40; the
        // section still has a compressed corner, 94 - 100 = -6.
        {"alpha 0", {2, kRolled, 200, 400, 10, 5, 0, 0}, {940000.0f, 0.0f, 1e7f}, 1},
    };
    ExpectClasses(cases);

    TestModel t;
    SetShape(t, cases[0].shape);
    SetFy(t, 235.0f);
    t.Forces(1) = {233825.0f, 0.0f, 0.0f, 0.0f, 1e7f, 0.0f, 0.0f};
    EXPECT_EQ(Classify(t), 1);
    const NLIB_Point& p = t.model.Geometry.Points[0];
    EXPECT_FLOAT_EQ(p.Alpha, 0.5f);
    EXPECT_NEAR(p.Psi, -0.3051848f, 1e-5f * 0.3051848f);
    EXPECT_NEAR(p.KSigma, 0.6406085f, 1e-5f * 0.6406085f);
    EXPECT_FLOAT_EQ(p.Epsilon, 1.0f);
}

// Rolled box (type 11), t = 10: flange (b - 30)/10, web (h - 30)/10 = 17 for h = 200.
TEST(ClassifyCrossSection, BoxFlangeCompressedOrBent)
{
    // Whole section compressed (c(max,max) = -0.1): only 42 applies, so 1 or 4. Bent by MY = 1e8
    // with FX = -1000 (c(max,max) = 99.9 in tension): 33, 38, 42. The web is then bent, alpha =
    // (170 + 0.21)/340 = 0.5006: 396/5.508 = 71.9 > 17.
    const Load bent{-1000.0f, 1e8f, 0.0f};
    const ClassCase cases[] = {
        {"compressed 40", {11, kRolled, 200, 430, 10, 10, 0, 0}, kCompression, 1},
        {"compressed 41.9", {11, kRolled, 200, 449, 10, 10, 0, 0}, kCompression, 1},
        {"compressed 42.1", {11, kRolled, 200, 451, 10, 10, 0, 0}, kCompression, 4},
        {"bent 32.9", {11, kRolled, 200, 359, 10, 10, 0, 0}, bent, 1},
        {"bent 33.1", {11, kRolled, 200, 361, 10, 10, 0, 0}, bent, 2},
        {"bent 37.9", {11, kRolled, 200, 409, 10, 10, 0, 0}, bent, 2},
        {"bent 38.1", {11, kRolled, 200, 411, 10, 10, 0, 0}, bent, 3},
        {"bent 40", {11, kRolled, 200, 430, 10, 10, 0, 0}, bent, 3},
        {"bent 41.9", {11, kRolled, 200, 449, 10, 10, 0, 0}, bent, 3},
        {"bent 42.1", {11, kRolled, 200, 451, 10, 10, 0, 0}, bent, 4},
        // Welded: (b - 2 tf - 2 corner)/t with corner (R2) 10: (459 - 40)/10 = 41.9, 42.1; web
        // (200 - 20)/10 = 18.
        {"welded 41.9", {11, kWelded, 200, 459, 10, 10, 0, 10}, kCompression, 1},
        {"welded 42.1", {11, kWelded, 200, 461, 10, 10, 0, 10}, kCompression, 4},
        // Bent about z (MZ = 1e7, FX = -1000): the flange is the side h, (361 - 30)/10 = 33.1; the
        // web the side b, (200 - 30)/10 = 17.
        {"axis 2 flange 32.9", {11, kRolled, 359, 200, 10, 10, 0, 0}, {-1000.0f, 0.0f, 1e7f}, 1},
        {"axis 2 flange 33.1", {11, kRolled, 361, 200, 10, 10, 0, 0}, {-1000.0f, 0.0f, 1e7f}, 2},
        // A box web: pure compression, (h - 30)/10 = 33.1 against 33.
        {"web 33.1", {11, kRolled, 361, 200, 10, 10, 0, 0}, kCompression, 2},
    };
    ExpectClasses(cases);
}

// Channel (type 8), tw = tf = 10, r = 0: web (h - 20)/10, outstand c = b.
TEST(ClassifyCrossSection, ChannelWebAndFlanges)
{
    // About y (pure compression) the web is a web (alpha 1: 33, 38, 42). About z the web is an
    // internal plate: FX = -2e6 (-200), MZ = 1e7 (±100) compress the whole section (c(max,max) =
    // -100), so only 42 applies; the outstand there is c/t = 5 with alpha 1 (class 1).
    const Load axis2{-2e6f, 0.0f, 1e7f};
    const ClassCase cases[] = {
        {"web 32.9", {8, kRolled, 349, 50, 10, 10, 0, 0}, kCompression, 1},
        {"web 36.1", {8, kRolled, 381, 50, 10, 10, 0, 0}, {-2e6f, 0.0f, 0.0f}, 2},
        {"outstand 9.9", {8, kRolled, 200, 99, 10, 10, 0, 0}, kCompression, 1},
        {"outstand 10.1", {8, kRolled, 200, 101, 10, 10, 0, 0}, kCompression, 2},
        {"axis 2 internal 36.1", {8, kRolled, 381, 50, 10, 10, 0, 0}, axis2, 1},
        {"axis 2 internal 41.9", {8, kRolled, 439, 50, 10, 10, 0, 0}, axis2, 1},
        {"axis 2 internal 42.1", {8, kRolled, 441, 50, 10, 10, 0, 0}, axis2, 4},
        // Bent about z with c(max,max) = 99.9 in tension (FX = -1000): 33, 38, 42.
        {"axis 2 bent 32.9", {8, kRolled, 349, 50, 10, 10, 0, 0}, {-1000.0f, 0.0f, 1e7f}, 1},
        {"axis 2 bent 33.1", {8, kRolled, 351, 50, 10, 10, 0, 0}, {-1000.0f, 0.0f, 1e7f}, 2},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, TubeWall)
{
    // D/t against 50, 70, 90 epsilon²; at fy = 355 epsilon² = 0.661972: 50e² = 33.099, 60e² =
    // 39.718 (class 2), 90e² = 59.577, 95e² = 62.887 (class 4).
    const ClassCase cases[] = {
        {"49.9", {12, kRolled, 499, 499, 10, 0, 0, 0}, kCompression, 1},
        {"50.1", {12, kRolled, 501, 501, 10, 0, 0, 0}, kCompression, 2},
        {"69.9", {12, kRolled, 699, 699, 10, 0, 0, 0}, kCompression, 2},
        {"70.1", {12, kRolled, 701, 701, 10, 0, 0, 0}, kCompression, 3},
        {"89.9", {12, kRolled, 899, 899, 10, 0, 0, 0}, kCompression, 3},
        {"90.1", {12, kRolled, 901, 901, 10, 0, 0, 0}, kCompression, 4},
        {"S355 33.09", {12, kRolled, 330.9f, 330.9f, 10, 0, 0, 0}, kCompression, 1, 355.0f},
        {"S355 33.11", {12, kRolled, 331.1f, 331.1f, 10, 0, 0, 0}, kCompression, 2, 355.0f},
        {"S355 60e²", {12, kRolled, 397.18f, 397.18f, 10, 0, 0, 0}, kCompression, 2, 355.0f},
        {"S355 95e²", {12, kRolled, 628.87f, 628.87f, 10, 0, 0, 0}, kCompression, 4, 355.0f},
        {"no wall", {12, kRolled, 500, 500, 0, 0, 0, 0}, kCompression, -1},
    };
    ExpectClasses(cases);
}

// Angles (type 6) and tees (type 9), leg thickness t = T1 = 10.
TEST(ClassifyCrossSection, AnglesInUniformCompression)
{
    // Class 3 when max(h, b)/t <= 15 and (h + b)/t <= 23, else 4.
    const ClassCase cases[] = {
        {"14.9 and 22.9", {6, kRolled, 149, 80, 10, 0, 0, 0}, kCompression, 3},
        {"15.1", {6, kRolled, 151, 50, 10, 0, 0, 0}, kCompression, 4},
        {"flange 15.1", {6, kRolled, 50, 151, 10, 0, 0, 0}, kCompression, 4},
        {"sum 22.9", {6, kRolled, 140, 89, 10, 0, 0, 0}, kCompression, 3},
        {"sum 23.1", {6, kRolled, 140, 91, 10, 0, 0, 0}, kCompression, 4},
        {"16", {7, kRolled, 160, 50, 10, 0, 0, 0}, kCompression, 4},
        // Tee flange leg b/2: max(149, 80)/10 and (149 + 80)/10 as above.
        {"tee 22.9", {9, kRolled, 149, 160, 10, 0, 0, 0}, kCompression, 3},
        {"tee 23.1", {10, kRolled, 149, 164, 10, 0, 0, 0}, kCompression, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, AngleAndTeeLegsUnderBending)
{
    // MY = 1e8: heel s1 = -100, flange tip s2 = -100 (uniform: 15), other tip s3 = +100 (psi = -1,
    // k = 0.85: 23 sqrt(0.85) = 21.205).
    // MZ = 1e7: s1 = -100, s2 = +100 (flange leg psi = -1: 21.205), s3 = -100 (uniform: 15). A tee
    // replaces s2 by the mean 0: psi = 0, k = 0.57, 23 sqrt(0.57) = 17.365 over b/2.
    const Load bentZ{0.0f, 0.0f, 1e7f};
    const ClassCase cases[] = {
        {"y: other 21.1, flange 14.9", {6, kRolled, 211, 149, 10, 0, 0, 0}, kBendingY, 3},
        {"y: other 21.3", {6, kRolled, 213, 100, 10, 0, 0, 0}, kBendingY, 4},
        {"y: flange 15.1", {6, kRolled, 100, 151, 10, 0, 0, 0}, kBendingY, 4},
        {"z: flange 21.1", {6, kRolled, 149, 211, 10, 0, 0, 0}, bentZ, 3},
        {"z: flange 21.3", {6, kRolled, 149, 213, 10, 0, 0, 0}, bentZ, 4},
        {"z: other 15.1", {6, kRolled, 151, 100, 10, 0, 0, 0}, bentZ, 4},
        {"z: angle flange 17.4", {6, kRolled, 100, 174, 10, 0, 0, 0}, bentZ, 3},
        {"z: tee flange 17.3", {9, kRolled, 100, 346, 10, 0, 0, 0}, bentZ, 3},
        {"z: tee flange 17.4", {9, kRolled, 100, 348, 10, 0, 0, 0}, bentZ, 4},
    };
    ExpectClasses(cases);

    TestModel t;
    SetShape(t, cases[7].shape);
    SetFy(t, 235.0f);
    t.Forces(1) = {0.0f, 0.0f, 0.0f, 0.0f, 1e7f, 0.0f, 0.0f};
    EXPECT_EQ(Classify(t), 3);
    EXPECT_EQ(t.model.Geometry.Points[0].Psi, 0.0f);
    EXPECT_FLOAT_EQ(t.model.Geometry.Points[0].KSigma, 0.57f);
}

// Flat bar (type 15): about y the height is h and the thickness b.
TEST(ClassifyCrossSection, FlatBar)
{
    // Without bending: 10, 11, 15. With MY = 1e8 and FX = 0: alpha = 1, corners -100, -100 give psi
    // = 1, k = 0.43, 23 sqrt(0.43) = 15.082. h = 99.5 or 100.5, b = 5, FX = -h b fy / 2: alpha =
    // ((h b - h b/2)/b * 0.5)/(h * 0.5) = 0.5, so 10/0.5 = 20. FX = -h b fy: alpha = 0, class 1.
    // Bent about z (MZ = 1e7): height b, thickness h; corners -100, 100 give psi = 0, 17.365.
    const ClassCase cases[] = {
        {"9.9", {15, kRolled, 99, 10, 0, 0, 0, 0}, kCompression, 1},
        {"10.1", {15, kRolled, 101, 10, 0, 0, 0, 0}, kCompression, 2},
        {"10.9", {15, kRolled, 109, 10, 0, 0, 0, 0}, kCompression, 2},
        {"11.1", {15, kRolled, 111, 10, 0, 0, 0, 0}, kCompression, 3},
        {"14.9", {15, kRolled, 149, 10, 0, 0, 0, 0}, kCompression, 3},
        {"15.1", {15, kRolled, 151, 10, 0, 0, 0, 0}, kCompression, 4},
        {"bent 9.9", {15, kRolled, 99, 10, 0, 0, 0, 0}, kBendingY, 1},
        {"bent 15.0", {15, kRolled, 150, 10, 0, 0, 0, 0}, kBendingY, 3},
        {"bent 15.2", {15, kRolled, 152, 10, 0, 0, 0, 0}, kBendingY, 4},
        {"alpha 0.5 19.9", {15, kRolled, 99.5f, 5, 0, 0, 0, 0}, {-58456.25f, 1e8f, 0.0f}, 1},
        {"alpha 0.5 20.1", {15, kRolled, 100.5f, 5, 0, 0, 0, 0}, {-59043.75f, 1e8f, 0.0f}, 2},
        {"alpha 0", {15, kRolled, 100, 5, 0, 0, 0, 0}, {-117500.0f, 1e8f, 0.0f}, 1},
        {"alpha 0.99", {15, kRolled, 100, 5, 0, 0, 0, 0}, {-1000.0f, 1e8f, 0.0f}, 4},
        {"z 15.0", {15, kRolled, 10, 150, 0, 0, 0, 0}, {0.0f, 0.0f, 1e7f}, 3},
        {"z 17.5", {15, kRolled, 10, 175, 0, 0, 0, 0}, {0.0f, 0.0f, 1e7f}, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, ShapesDecidedBeforeThePlates)
{
    const ClassShape slenderI{2, kRolled, 1261, 302, 10, 10, 0, 0};  // web 124.1, outstand 15.1
    const ClassCase cases[] = {
        {"tension", slenderI, {1000.0f, 0.0f, 0.0f}, 1},
        {"angle in tension", {6, kRolled, 500, 500, 10, 0, 0, 0}, {1000.0f, 0.0f, 0.0f}, 3},
        {"tee in tension", {9, kRolled, 500, 500, 10, 0, 0, 0}, {1000.0f, 0.0f, 0.0f}, 1},
        {"round bar", {16, kRolled, 50, 50, 0, 0, 0, 0}, kCompression, 1},
        {"type 13", {13, kRolled, 500, 10, 1, 1, 0, 0}, kCompression, 3},
        {"type 0", {0, kRolled, 500, 10, 1, 1, 0, 0}, kCompression, 3},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, APlateWithoutThicknessIsClass4NotANumberOutOfAZeroDivisor)
{
    const ClassCase cases[] = {
        {"web", {2, kRolled, 200, 100, 0, 10, 0, 0}, kCompression, 4},
        {"bent web", {2, kRolled, 200, 100, 0, 10, 0, 0}, kBendingY, 4},
        {"outstand", {2, kRolled, 200, 100, 10, 0, 0, 0}, kCompression, 4},
        {"outstand bent about z", {2, kRolled, 200, 100, 10, 0, 0, 0}, {-1000.0f, 0.0f, 1e7f}, 4},
        {"angle leg", {6, kRolled, 100, 100, 0, 0, 0, 0}, kBendingY, 4},
        {"flat bar", {15, kRolled, 100, 0, 0, 0, 0, 0}, kBendingY, 4},
    };
    ExpectClasses(cases);
}

TEST(ClassifyCrossSection, RolledHShapesAreClass1ByGrade)
{
    // A slender web (42.1 in compression) would be class 4.
    const struct {
        int16_t type, gradeClass, expected;
    } cases[] = {
        {4, 3, 1}, {5, 3, 1}, {3, 2, 1}, {3, 1, 1}, {3, 3, 4}, {4, 0, 4}, {2, 1, 4},
    };
    for (const auto& c : cases) {
        TestModel t;
        SetShape(t, {c.type, kRolled, 441, 100, 10, 10, 0, 0});
        SetFy(t, 235.0f);
        t.Material().GradeClass = c.gradeClass;
        t.Forces(1) = {-1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        EXPECT_EQ(Classify(t), c.expected) << c.type << " grade " << c.gradeClass;
    }
}

TEST(ClassifyCrossSection, AllPointsAreClassifiedByTheFirst)
{
    TestModel t;
    SetShape(t, {2, kRolled, 741, 100, 10, 10, 0, 0});  // d/tw 72.1: class 2 in pure bending
    SetFy(t, 235.0f);
    t.model.Geometry.Points[2].Fy = 355.0f;
    t.Forces(1) = {0.0f, 0.0f, 0.0f, 1e8f, 0.0f, 0.0f, 0.0f};
    t.Forces(2) = {-1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // would be class 4 by itself
    EXPECT_EQ(Classify(t, 0), 2);
    for (int i = 0; i < 4; ++i) {
        const NLIB_Point& p = t.model.Geometry.Points[i];
        EXPECT_FLOAT_EQ(p.Alpha, 0.5f) << i;  // the web's alpha, written to every point
        EXPECT_FLOAT_EQ(p.Psi, 0.0f) << i;    // not computed: below the class-3 test
        EXPECT_NEAR(p.Epsilon, i == 2 ? 0.8136165f : 1.0f, 1e-5f) << i;  // each point's own fy
    }
    EXPECT_EQ(Classify(t, 2), 4);
}

TEST(ClassifyCrossSection, ANonPositiveFyAnywhereInTheRangeClassifiesNothing)
{
    TestModel t;
    SetShape(t, {2, kRolled, 200, 100, 10, 10, 0, 0});
    SetFy(t, 235.0f);
    t.Forces(1) = {-1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    t.model.Geometry.Points[2].Fy = 0.000001f;
    EXPECT_EQ(Classify(t, 3), -1);
    EXPECT_EQ(Classify(t, 0), -1);
    EXPECT_EQ(Classify(t, 1), 1);
    EXPECT_EQ(Classify(t, 5), -1);  // no such point
}

}  // namespace
