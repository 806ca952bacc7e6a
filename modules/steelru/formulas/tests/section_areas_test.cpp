// Flange and web areas by section group and shape, worked by hand for one set of plates:
// h 0.3, b 0.15, b2 0.12, tw 0.008, tf 0.012, tf2 0.01, inner 0.05, A 0.005, hw = 0.276.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/section_areas.h"

namespace {

using namespace steelru::formulas;

SectionPlates Plates()
{
    SectionPlates s;
    s.h = 0.3;
    s.b = 0.15;
    s.b2 = 0.12;
    s.tw = 0.008;
    s.tf = 0.012;
    s.tf2 = 0.01;
    s.inner = 0.05;
    s.area = 0.005;
    s.tabulatedFlange = 0.0031;
    s.tabulatedWeb = 0.0027;
    return s;
}

TEST(FlangeArea, EveryGroupRow)
{
    const struct {
        int group, shape;
        double af;
    } cases[] = {
        {1, 10, 0.0036},        // 2 * 0.15 * 0.012
        {2, 16, 0.0036},
        {8, 37, 0.0036},
        {3, 31, 0.003408},      // 2 * 0.012 * (0.15 - 0.008)
        {4, 34, 0.0031830989},  // 2 * 0.005 / pi
        {6, 1, 0.0018},         // shapes 1 to 4: 0.15 * 0.012
        {6, 5, 0.0024},         // 2 * 0.012 * (0.15 - 0.05)
        {7, 26, 0.0018},
        {9, 47, 0.0036},
        {9, 48, 0.003},         // 0.0018 + 0.12 * 0.01
        {10, 55, 0.0048},       // 0.0036 + 0.0012
        {5, 41, 0.0031},        // the tabulated value
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FlangeArea(c.group, c.shape, Plates()), c.af, 1e-10) << c.group << "/" << c.shape;
    }
}

TEST(WebArea, EveryGroupAndShapeRow)
{
    const struct {
        int group, shape;
        double aw;
    } cases[] = {
        {1, 10, 0.002208},      // 0.276 * 0.008
        {7, 26, 0.002208},
        {9, 47, 0.002208},
        {9, 48, 0.002224},      // (0.3 - 0.012 - 0.01) * 0.008: the web between unequal flanges
        {2, 16, 0.004416},      // 2 * 0.276 * 0.008
        {3, 31, 0.004608},      // 2 * 0.008 * (0.3 - 0.012)
        {4, 34, 0.0031830989},  // 2 * 0.005 / pi
        {6, 5, 0.004},          // 2 * 0.008 * (0.3 - 0.05)
        {6, 71, 0.004},
        {6, 6, 0.0048},         // 2 * 0.3 * 0.008
        {6, 83, 0.0048},
        {6, 68, 0.0096},        // 4 * 0.3 * 0.008
        {8, 37, 0.002208},      // hw * tw
        {8, 58, 0.002208},
        {8, 39, 0.004416},      // 2 * hw * tw
        {8, 76, 0.004416},
        {6, 1, 0.0024},         // h * tw
        {8, 59, 0.0024},
        {5, 41, 0.0027},        // the tabulated value
        {10, 55, 0.0027},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WebArea(c.group, c.shape, Plates()), c.aw, 1e-10) << c.group << "/" << c.shape;
    }
}

// The girder 800 of flanges 500 x 30 and 250 x 15 and a web 10 mm thick, either flange written
// first: Af = 15 000 + 3 750 = 18 750 mm², Aw = (800 - 30 - 15) x 10 = 7 550 mm² both ways.
TEST(WebArea, UnequalFlangesGiveOneAreaEitherWayUp)
{
    SectionPlates largeFirst;
    largeFirst.h = 0.8;
    largeFirst.tw = 0.01;
    largeFirst.b = 0.5;
    largeFirst.tf = 0.03;
    largeFirst.b2 = 0.25;
    largeFirst.tf2 = 0.015;
    SectionPlates largeSecond = largeFirst;
    largeSecond.b = 0.25;
    largeSecond.tf = 0.015;
    largeSecond.b2 = 0.5;
    largeSecond.tf2 = 0.03;
    for (const SectionPlates& s : {largeFirst, largeSecond}) {
        EXPECT_NEAR(FlangeArea(9, 48, s), 0.01875, 1e-12);
        EXPECT_NEAR(WebArea(9, 48, s), 0.00755, 1e-12);
    }
}

TEST(WorkingAreas, FamilyAdjustmentsOfTheFlangeArea)
{
    const struct {
        int family;
        double eta, plastic;
    } cases[] = {
        {4, 0.003, 0.003}, {5, 0.003, 0.006}, {17, 0.003, 0.003},
        {18, 0.004, 0.004}, {3, 0.006, 0.006}, {-1, 0.006, 0.006},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EtaWorkingAreas(c.family, 0.006, 0.002).flange, c.eta) << c.family;
        EXPECT_DOUBLE_EQ(PlasticWorkingAreas(c.family, 0.006, 0.002).flange, c.plastic) << c.family;
        EXPECT_EQ(EtaWorkingAreas(c.family, 0.006, 0.002).web, 0.002);
    }
}

}  // namespace
