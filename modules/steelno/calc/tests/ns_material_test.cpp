// Material values and section properties of a point through the accessors.
#include <gtest/gtest.h>

#include "modules/steelno/calc/ns_driver.h"
#include "modules/steelno/calc/ns_material.h"
#include "modules/steelno/calc/testing/ns_members.h"

namespace {

using steelno::CODE_Result;
using steelno::testing::NsFakeAccessors;

// S235 beyond 40 mm: Fy 215 MPa; at 40 mm 235 MPa. fu 430 MPa with 45 mm gives a factor 410/430.
// G is 80 000 MPa and gammaM0 follows gammaM1.
TEST(NsMaterial, MaterialValuesOfThePoint)
{
    struct Case {
        double fy, fu, flange, Fy, fuFactor;
    };
    const Case cases[] = {
        {235e6, 360e6, 0.041, 215e6, 340.0 / 360.0},
        {235e6, 360e6, 0.040, 235e6, 1.0},
        {355e6, 470e6, 0.060, 355e6, 450.0 / 470.0},
        {300e6, 430e6, 0.045, 300e6, 410.0 / 430.0},
    };
    for (const Case& c : cases) {
        NsFakeAccessors in;
        steelno::testing::SetIpe200(in);
        in.Material(2, c.fy);
        in.Material(3, c.fu);
        in.Section(13, c.flange);  // the second flange as the thickest plate
        in.def.params.gammaM1 = 1.05;
        in.def.params.gammaM2 = 1.3;
        CODE_Result r;
        steelno::NsPoint p(in, in.def, r);
        steelno::ReadPointData(p);
        steelno::SetMaterialValues(p);
        EXPECT_DOUBLE_EQ(r.Fy, c.Fy) << c.fy << " " << c.flange;
        EXPECT_DOUBLE_EQ(steelno::ReduceUltimateStrengthForThickness(p), c.fuFactor) << c.fu << " " << c.flange;
        EXPECT_EQ(r.E, 2.1e11);
        EXPECT_EQ(r.G, 8e10);
        EXPECT_EQ(r.GammaM1, 1.05);
        EXPECT_EQ(r.GammaM0, 1.05);
        EXPECT_EQ(r.GammaM2, 1.3);
        EXPECT_FALSE(p.Refused());
    }
}

// A partial factor that is no positive number takes the record's default, and the point is
// refused.
TEST(NsMaterial, PartialFactorsThatAreNoFactor)
{
    NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    in.def.params.gammaM1 = 0.0;
    in.def.params.gammaM2 = -2.0;
    CODE_Result r;
    steelno::NsPoint p(in, in.def, r);
    steelno::ReadPointData(p);
    steelno::SetMaterialValues(p);
    EXPECT_EQ(r.GammaM1, 1.1);
    EXPECT_EQ(r.GammaM0, 1.1);
    EXPECT_EQ(r.GammaM2, 1.25);
    EXPECT_TRUE(p.Refused());
}

// The IPE 200 through the driver's property steps: family 4, group 1, the elastic moduli
// 1943e-8/0.1 and 142.4e-8/0.05, the host's plastic moduli, Av,z 13.996e-4 and Av,y 17e-4; an
// unsupported family (shape 41) is -1; beta_w of class 3 takes the modulus it is given.
TEST(NsMaterial, SectionPropertiesOfAnIpe)
{
    NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    CODE_Result r;
    steelno::NsPoint p(in, in.def, r);
    p.shape = in.shape;
    steelno::ReadPointData(p);
    r.SectionFamily = steelno::MapShapeToFamily(p);
    p.sectionGroup = 1;
    steelno::ElasticSectionModuli(p);
    steelno::PlasticSectionProperties(p);
    EXPECT_EQ(r.SectionFamily, 4);
    EXPECT_NEAR(r.WelY, 1.943e-4, 1e-12);
    EXPECT_NEAR(r.WelZ, 2.848e-5, 1e-12);
    EXPECT_EQ(r.WplY, 220.6e-6);
    EXPECT_EQ(r.WplZ, 44.61e-6);
    EXPECT_NEAR(steelno::ShearAreaZ(p), 13.996e-4, 1e-10);
    EXPECT_NEAR(steelno::ShearAreaY(p), 17e-4, 1e-12);
    EXPECT_NEAR(steelno::SectionTorsionConstants(p).Iw, 1.305532e-8, 1e-14);

    r.SectionClass = 3;
    EXPECT_NEAR(steelno::ModulusRatioBetaW(p), 1.943e-4 / 220.6e-6, 1e-12);
    EXPECT_NEAR(steelno::ModulusRatioBetaW(p, 2.0e-4), 2.0e-4 / 220.6e-6, 1e-12);
    EXPECT_EQ(steelno::AreaRatioBetaA(p), 1.0);
    r.SectionClass = 4;
    r.WeffY = 1.5e-4;
    r.Aeff = 20e-4;
    EXPECT_NEAR(steelno::ModulusRatioBetaW(p), 1.5e-4 / 220.6e-6, 1e-12);
    EXPECT_NEAR(steelno::AreaRatioBetaA(p), 20.0 / 28.48, 1e-12);
    r.SectionClass = 2;
    EXPECT_EQ(steelno::ModulusRatioBetaW(p), 1.0);

    p.shape = 41;
    EXPECT_EQ(steelno::MapShapeToFamily(p), -1);
}

}  // namespace
