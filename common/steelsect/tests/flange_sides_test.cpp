// The plates of a section by the side they lie on: the second flange, a tee's flange side and
// where a web plate begins, each as the modules read them whichever way up a member is written.
#include <gtest/gtest.h>

#include <limits>

#include "common/steelsect/flange_sides.h"

namespace {

using steelsect::SectionData;

// A welded I of a 350 x 20 flange on top, a 500 x 30 one below: the second flange is its own.
// Of any other shape with two flanges it is the first's, whatever the file writes as b2 and tf2.
TEST(SteelFlangeSides, SecondFlangeIsItsOwnOnlyWhereTheShapeHasOne)
{
    const SectionData girder{.b = 0.35, .b2 = 0.5, .tf = 0.02, .tf2 = 0.03};
    const struct {
        SHORT shape;
        double b, t;
    } cases[] = {{48, 0.5, 0.03}, {47, 0.35, 0.02}, {10, 0.35, 0.02}, {30, 0.35, 0.02}, {31, 0.35, 0.02}};
    for (const auto& c : cases) {
        const steelsect::FlangePlate second = steelsect::SecondFlange(girder, c.shape);
        EXPECT_EQ(second.b, c.b) << c.shape;
        EXPECT_EQ(second.t, c.t) << c.shape;
    }
}

// A tee of a 220 x 19 flange and a 281 x 12 stem: its centroid 76.48 mm from the flange's face,
// 223.52 mm from the stem's tip. The nearer fibre tells the side under every tee index; fibres
// that tell nothing (alike, one left out) leave it to the index: 32 and 33 stand on their flange.
TEST(SteelFlangeSides, TeeFlangeLiesOnTheSideOfTheNearerFibre)
{
    const struct {
        const char* what;
        double d18, d19;
        SHORT shape;
        bool told, onTop;
    } cases[] = {
        {"hanging, 26", 0.0764756, 0.2235244, 26, true, true},
        {"hanging, 32", 0.0764756, 0.2235244, 32, true, true},
        {"hanging, 49", 0.0764756, 0.2235244, 49, true, true},
        {"standing, 26", 0.2235244, 0.0764756, 26, true, false},
        {"standing, 33", 0.2235244, 0.0764756, 33, true, false},
        {"alike, 26", 0.15, 0.15, 26, false, true},
        {"alike, 32", 0.15, 0.15, 32, false, false},
        {"within 1e-12 m, 33", 0.15, 0.15 + 1e-13, 33, false, false},
        {"no fibre 19, 32", 0.0764756, 0.0, 32, false, false},
        {"no fibre 18, 27", 0.0, 0.0764756, 27, false, true},
    };
    for (const auto& c : cases) {
        const SectionData tee{.d18 = c.d18, .d19 = c.d19};
        EXPECT_EQ(steelsect::TeeFlangeOnTop(tee, c.shape), c.onTop) << c.what;
        EXPECT_EQ(steelsect::NearerFibreOnTop(tee).has_value(), c.told) << c.what;
    }
}

// A web plate lies midway between the flanges' faces. The girder above, h 1250 mm: a 1200 mm web
// plate begins at the bottom flange's face, 30 mm up (20 mm written the other way up); a plate
// between the welds (1180 mm, welds of 10 mm) 10 mm past it. A rolled I 300 deep with 10.7 mm
// flanges and 15 mm roots: its straight web of 248.6 mm begins past the root, at 25.7 mm.
TEST(SteelFlangeSides, PlateBeginsMidwayBetweenItsNeighbours)
{
    const struct {
        double extent, nearPlate, farPlate, depth, start;
    } cases[] = {
        {1.25, 0.03, 0.02, 1.2, 0.03},
        {1.25, 0.02, 0.03, 1.2, 0.02},
        {1.25, 0.03, 0.02, 1.18, 0.04},
        {0.3, 0.0107, 0.0107, 0.2486, 0.0257},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(steelsect::PlateStart(c.extent, c.nearPlate, c.farPlate, c.depth), c.start, 1e-12) << c.depth;
}

// Laid from one side whatever the plate's depth: the girder's web past its 30 mm second flange
// and a 10 mm weld (written with one flange size, 47, past the 20 mm first one); a welded box's
// plate (42) and a hot-finished hollow box's (31, its 9 mm root) past the 8 mm plate beside it; a
// rolled I's web past its 10.7 mm flange and 15 mm root.
TEST(SteelFlangeSides, PlateStartFromSideFollowsTheLayout)
{
    const SectionData girder{.b = 0.35, .b2 = 0.5, .tw = 0.01, .tf = 0.02, .tf2 = 0.03};
    const SectionData box{.tw = 0.008, .tf = 0.008};
    const SectionData hollow{.tw = 0.008, .tf = 0.008, .r = 0.009};
    const SectionData rolled{.tw = 0.0071, .tf = 0.0107, .r = 0.015};
    const struct {
        const char* what;
        const SectionData& s;
        SHORT shape;
        double start;
    } cases[] = {
        {"unequal flanges", girder, 48, 0.04}, {"one flange size", girder, 47, 0.03},
        {"welded box", box, 42, 0.008},        {"hollow box", hollow, 31, 0.017},
        {"rolled I", rolled, 10, 0.0257},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(steelsect::PlateStartFromSide(c.s, c.shape, 0.008), c.start, 1e-12) << c.what;
}

// A moment lays the plates by a side from 1e-4 of the plastic moment about its axis, and never at
// or below the force cases' zero of 1e-6 N·m. The girder above in S355: Wpl,y = 15 495 000 mm³
// (its plastic axis 200 mm up the web: 15000·215 + 10·200²/2 + 10·1000²/2 + 7000·1010), Mpl,y =
// 5500.725 kN·m (noise below 550.0725 N·m); Wpl,z = (20·350² + 30·500² + 1200·10²)/4 = 2 517 500
// mm³, Mpl,z = 893.7125 kN·m (noise below 89.37125 N·m). Its web's depth left out, the formula
// gives Wpl,y of the flanges touching, 0.007·0.018 + 0.25·0.008² + 0.25·0.022² = 2.63e-4 m³, below
// Wel,y = Iy/ez1 = 8.997315e-3/0.765735 = 0.0117499 m³, which then stands: Mpl,y 4171.21 kN·m,
// noise below 417.121 N·m. A plastic moment that is not known (0, no number) leaves the zero alone.
TEST(SteelFlangeSides, AMomentOfNoiseSizeCompressesNoSide)
{
    const steelsect::SectionModuli elastic{0.0117499, 1.536233e-3};
    const steelsect::PlasticMoments girder = steelsect::PlasticMomentsOf({0.015495, 2.5175e-3}, elastic, 355e6);
    const steelsect::PlasticMoments webLeftOut = steelsect::PlasticMomentsOf({2.63e-4, 2.5175e-3}, elastic, 355e6);
    const steelsect::PlasticMoments unknown{0.0, std::numeric_limits<double>::quiet_NaN()};
    EXPECT_NEAR(girder.y, 5.500725e6, 1e-3);
    EXPECT_NEAR(girder.z, 8.937125e5, 1e-3);
    EXPECT_NEAR(webLeftOut.y, 4.1712145e6, 1e-3);
    const struct {
        const char* what;
        double My, Mz;
        const steelsect::PlasticMoments& plastic;
        bool side;
    } cases[] = {
        {"N alone", 0.0, 0.0, girder, false},
        {"My 53 N·m", 53.0, 0.0, girder, false},
        {"My 549 N·m", -549.0, 0.0, girder, false},
        {"My 551 N·m", -551.0, 0.0, girder, true},
        {"Mz 89 N·m", 0.0, 89.0, girder, false},
        {"Mz 90 N·m", 0.0, -90.0, girder, true},
        {"My 549, Mz 89 N·m", 549.0, 89.0, girder, false},
        {"My 53 N·m, web left out", 53.0, 0.0, webLeftOut, false},
        {"My 417 N·m, web left out", 417.0, 0.0, webLeftOut, false},
        {"My 418 N·m, web left out", 418.0, 0.0, webLeftOut, true},
        {"My 2e-6 N·m, Mpl not known", 2e-6, 2e-6, unknown, true},
        {"My 1e-6 N·m, Mpl not known", 1e-6, 1e-6, unknown, false},
    };
    for (const auto& c : cases) EXPECT_EQ(steelsect::MomentCompressesASide(c.My, c.Mz, c.plastic), c.side) << c.what;
}

}  // namespace
