// Elastic and plastic moduli, shear areas and the ratio of two edge values, worked by hand from
// the section tables.
#include <gtest/gtest.h>

#include "common/steelsect/section_moduli.h"
#include "common/steelsect/tests/steel_sections.h"

namespace {

using steelsect::SectionData;
using steelsect::SectionModuli;
namespace sections = steelsect::testing;

// IPE 200 (family 4, group 1): Wel,y = 1943e-8/0.1, Wel,z = 142.4e-8/0.05; the host's plastic
// moduli; Av,z = A - 2 b tf + (tw + 2r) tf = 28.48e-4 - 17e-4 + 0.0296·0.0085 = 13.996e-4 (the
// table's 14.0 cm2), Av,y = 2 b tf = 17e-4.
TEST(SteelSectionModuli, RolledIpe)
{
    const SectionData ipe = sections::Ipe200();
    const SectionModuli el = steelsect::ElasticSectionModuli(ipe);
    EXPECT_NEAR(el.y, 1.943e-4, 1e-12);
    EXPECT_NEAR(el.z, 2.848e-5, 1e-12);
    const SectionModuli pl = steelsect::PlasticSectionProperties(4, ipe);
    EXPECT_EQ(pl.y, 220.6e-6);
    EXPECT_EQ(pl.z, 44.61e-6);
    EXPECT_NEAR(steelsect::ShearAreaZ(1, 10, ipe), 13.996e-4, 1e-10);
    EXPECT_NEAR(steelsect::ShearAreaY(1, 10, ipe), 17e-4, 1e-12);

    // Without the host's plastic moduli, the elastic ones stand in.
    SectionData noPlastic = ipe;
    noPlastic.Wpl26 = noPlastic.Wpl27 = 0.0;
    const SectionModuli fallback = steelsect::PlasticSectionProperties(4, noPlastic);
    EXPECT_NEAR(fallback.y, 1.943e-4, 1e-12);
    EXPECT_NEAR(fallback.z, 2.848e-5, 1e-12);
}

// RHS 200x100x8 (family 11, group 3): no plastic formula, the elastic moduli 2.2e-4 and 1.47e-4;
// shear areas A h/(b + h) = 43.5e-4·2/3 = 29e-4 and A b/(h + b) = 14.5e-4.
TEST(SteelSectionModuli, RolledRhs)
{
    const SectionData rhs = sections::Rhs200x100x8();
    const SectionModuli pl = steelsect::PlasticSectionProperties(11, rhs);
    EXPECT_NEAR(pl.y, 2.2e-4, 1e-12);
    EXPECT_NEAR(pl.z, 1.47e-4, 1e-12);
    EXPECT_NEAR(steelsect::ShearAreaZ(3, 31, rhs), 29e-4, 1e-12);
    EXPECT_NEAR(steelsect::ShearAreaY(3, 31, rhs), 14.5e-4, 1e-12);
    // Shape 44 of the same group by its plates: 2 (h - 2tf) tf = 2·0.184·0.008, 2 b tf = 2·0.1·0.008.
    EXPECT_NEAR(steelsect::ShearAreaZ(3, 44, rhs), 29.44e-4, 1e-12);
    EXPECT_NEAR(steelsect::ShearAreaY(3, 44, rhs), 16e-4, 1e-12);
}

// Angle 100x10 (family 1, group 6): Wel,y is the smaller of 177e-8/0.0718 = 2.46518e-5 and
// 177e-8/0.0282 = 6.27660e-5; shear areas h tw = b tf = 1e-3.
TEST(SteelSectionModuli, EqualAngle)
{
    const SectionData angle = sections::Angle100x10();
    EXPECT_NEAR(steelsect::ElasticSectionModuli(angle).y, 2.46518e-5, 1e-10);
    EXPECT_NEAR(steelsect::ElasticSectionModuli(angle).z, 2.46518e-5, 1e-10);
    EXPECT_NEAR(steelsect::PlasticSectionProperties(1, angle).y, 2.46518e-5, 1e-10);
    EXPECT_NEAR(steelsect::ShearAreaZ(6, 1, angle), 1e-3, 1e-15);
    EXPECT_NEAR(steelsect::ShearAreaY(6, 1, angle), 1e-3, 1e-15);
    // Unequal angles of the same group (shapes 5..9) take both legs: 2 h tw.
    EXPECT_NEAR(steelsect::ShearAreaZ(6, 5, angle), 2e-3, 1e-15);
}

// Welded I with flanges 200x20 and a web 400x10: equal flanges put the neutral axis at d/2 and
// give the symmetric b tf (d + tf) + tw d²/4 = 0.00168 + 0.0004 = 0.00208. A heavy upper flange
// 400x40 over a 100x10 lower one and a 200x10 web: a = 0.019/0.8 = 0.02375 in the upper flange,
// Wpl,y = 0.0095·0.011875 + 0.0065·0.008125 + 0.002·0.11625 + 0.001·0.22125 = 6.19375e-4.
TEST(SteelSectionModuli, WeldedIWithUnequalFlanges)
{
    SectionData equal;
    equal.b = equal.b2 = 0.2;
    equal.tf = equal.tf2 = 0.02;
    equal.d = 0.4;
    equal.tw = 0.01;
    EXPECT_NEAR(steelsect::PlasticSectionProperties(18, equal).y, 0.00208, 1e-12);
    EXPECT_NEAR(steelsect::PlasticSectionProperties(10, equal).y, 0.00208, 1e-12);

    SectionData heavyTop = equal;
    heavyTop.b = 0.4;
    heavyTop.tf = 0.04;
    heavyTop.b2 = 0.1;
    heavyTop.tf2 = 0.01;
    heavyTop.d = 0.2;
    EXPECT_NEAR(steelsect::PlasticSectionProperties(18, heavyTop).y, 6.19375e-4, 1e-12);
    // The same turned over: the neutral axis in the lower flange.
    SectionData heavyBottom = heavyTop;
    std::swap(heavyBottom.b, heavyBottom.b2);
    std::swap(heavyBottom.tf, heavyBottom.tf2);
    EXPECT_NEAR(steelsect::PlasticSectionProperties(18, heavyBottom).y, 6.19375e-4, 1e-12);
}

// A tube of D 0.2 and t 0.01 (family 13): (D³ - (D - 2t)³)/6 = (0.008 - 0.005832)/6 about both.
// A welded plate of no thickness keeps the host's moduli rather than an infinite one.
TEST(SteelSectionModuli, TubeAndAFormulaWithoutPlate)
{
    SectionData tube;
    tube.b = 0.2;
    tube.tw = 0.01;
    const SectionModuli w = steelsect::PlasticSectionProperties(13, tube);
    EXPECT_NEAR(w.y, 3.613333e-4, 1e-10);
    EXPECT_NEAR(w.z, 3.613333e-4, 1e-10);

    SectionData noWeb;  // family 18 with equal flanges divides by tw
    noWeb.b = noWeb.b2 = 0.2;
    noWeb.tf = noWeb.tf2 = 0.02;
    noWeb.d = 0.4;
    noWeb.Wpl26 = 2e-3;
    const SectionModuli kept = steelsect::PlasticSectionProperties(18, noWeb);
    EXPECT_EQ(kept.y, 2e-3);
    EXPECT_NEAR(kept.z, 4e-4, 1e-15);  // 2·0.02·0.2²/4
}

// The plastic moduli taken from the elastic ones: only where the host gives none and the family
// has no formula that gives a number.
TEST(SteelSectionModuli, PlasticModuliTakenElastic)
{
    SectionData hostGiven;
    hostGiven.Wpl26 = 2.2e-4;
    hostGiven.Wpl27 = 4.4e-5;
    SectionData noneGiven;
    SectionData onlyY = noneGiven;
    onlyY.Wpl26 = 2.2e-4;
    SectionData noWeb;  // family 18 divides by tw: no number about y, one about z
    noWeb.b = noWeb.b2 = 0.2;
    noWeb.tf = noWeb.tf2 = 0.02;
    noWeb.d = 0.4;
    struct Case {
        const char* name;
        SHORT family;
        SectionData section;
        bool y, z;
    };
    const Case cases[] = {
        {"rolled I, host's moduli", 4, hostGiven, false, false},
        {"rolled I, none given", 4, noneGiven, true, true},
        {"rolled I, about y given", 4, onlyY, false, true},
        {"RHS, none given", 11, noneGiven, true, true},
        {"welded I by formula", 10, noneGiven, false, false},
        {"welded I without web", 18, noWeb, true, false},
    };
    for (const Case& c : cases) {
        const steelsect::ElasticTaken taken = steelsect::PlasticModuliTakenElastic(c.family, c.section);
        EXPECT_EQ(taken.y, c.y) << c.name;
        EXPECT_EQ(taken.z, c.z) << c.name;
    }
}

TEST(SteelSectionModuli, MinMaxRatio)
{
    struct Case {
        double x, y, ratio;
    };
    // The last: the inverse of 0/-2 would be infinite; the ratio of a zero edge is 0.
    const Case cases[] = {{2, 4, 0.5}, {4, 2, 0.5}, {-2, 4, -0.5}, {3, 0, 0.0}, {0, 4, 0.0}, {0, -2, 0.0}};
    for (const Case& c : cases) EXPECT_EQ(steelsect::MinMaxRatio(c.x, c.y), c.ratio) << c.x << " " << c.y;
}

}  // namespace
