// The LVL length factor kl and kh by the French rules, into the design tension strength; the
// design shear strength of torsion.
#include "modules/woodfr/calc/fr_size_factors.h"

#include <gtest/gtest.h>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

// min((3 / L)^0.06, 1.1): 2 m 1.5^0.06 = 1.0246262; 1 m 3^0.06 = 1.0681378; 0.3 m 10^0.06 =
// 1.148 capped at 1.1; 3 m 1.0; 6 m 0.5^0.06 = 0.9592641.
TEST(FrLvlLengthFactor, ByMemberLength)
{
    struct Row {
        double length, kl;
    };
    const Row rows[] = {{2.0, 1.0246262}, {1.0, 1.0681378}, {0.3, 1.1}, {3.0, 1.0}, {6.0, 0.9592641}};
    for (const Row& row : rows) EXPECT_NEAR(*woodfr::FrLvlLengthFactor(row.length), row.kl, 1e-7) << row.length;
    for (double length : {0.0, -2.0, 1e-13}) EXPECT_FALSE(woodfr::FrLvlLengthFactor(length).has_value()) << length;
}

// kls 1.1, kmod 0.9, fv,k 4 MPa, gammaM 1.3: 1.1 * 0.9 * 4 / 1.3 = 3.0461538 MPa.
TEST(FrTorsionShearStrength, NormalSituationFormula)
{
    EXPECT_NEAR(*woodfr::FrTorsionShearStrength(1.1, 0.9, 4e6, 1.3), 3.0461538e6, 0.1);
    EXPECT_FALSE(woodfr::FrTorsionShearStrength(1.0, 0.9, 4e6, 0.0).has_value());
}

class FrSizeFactorsTest : public woodfrtest::FrEngineFixture {
protected:
    void SetUp() override
    {
        FrEngineFixture::SetUp();
        definition_.MemberLength = 2.0;
        definition_.gammaM0 = 1.2;
        timberfw::EC5_SectionBlock& s = engine_.Section();
        s.hostBEnd = 0.075;
        s.hostHEnd = 0.6;
        engine_.SetPointForces({.N = -50e3, .My = 0.0, .Mz = 0.0});
        engine_.Material().ft0k = 35e6;
        Record().Kmod = 0.8;
    }
};

// LVL 75 x 600 mm, 2 m long: kh,y = (300/600)^0.12 = 0.9201877 (a reduction), kh,z = kh,t =
// (300/75)^0.12 = 4^0.12 = 1.1809927; kl 1.0246262;
// ft,0,d = 1.0 * 0.8 * 1.1809927 * 1.0246262 * 35e6 / 1.2 = 28.235108 MPa.
TEST_F(FrSizeFactorsTest, LvlMemberWithKl)
{
    engine_.SetMaterialKind(timberfw::kOtherMaterial);
    woodfr::FrSizeFactors(engine_);
    engine_.ComputeDesignValues();
    const timberfw::EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.KhY, 0.9201877, 1e-7);
    EXPECT_NEAR(r.KhZ, 1.1809927, 1e-7);
    EXPECT_NEAR(r.KhT, 1.1809927, 1e-7);
    EXPECT_NEAR(r.KlLength, 1.0246262, 1e-7);
    EXPECT_NEAR(r.Ft0d, 28.235108e6, 1.0);
    EXPECT_EQ(r.CheckFlags, 0);
}

// Glulam keeps kl 1.0; an LVL member without a length has no kl and is not checkable.
TEST_F(FrSizeFactorsTest, KlOfLvlOnly)
{
    engine_.SetMaterialKind(timberfw::kGlulam);
    woodfr::FrSizeFactors(engine_);
    EXPECT_EQ(Record().KlLength, 1.0);
    engine_.SetMaterialKind(timberfw::kOtherMaterial);
    definition_.MemberLength = 0.0;
    woodfr::FrSizeFactors(engine_);
    EXPECT_EQ(Record().KlLength, 1.0);
    EXPECT_TRUE(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagDesignDataInvalid));
}

// Solid timber up to 6867 N/m3 takes kh: 100 x 200 mm gives kh,z = 1.5^0.2 = 1.0844718, kh,y 1.0;
// at 6868 N/m3 all three stay 1.0.
TEST_F(FrSizeFactorsTest, SolidTimberUpToItsUnitWeight)
{
    engine_.SetMaterialKind(timberfw::kSolidTimber);
    engine_.Section().hostBEnd = 0.1;
    engine_.Section().hostHEnd = 0.2;
    engine_.Material().rhok = 6867.0;
    woodfr::FrSizeFactors(engine_);
    EXPECT_NEAR(Record().KhZ, 1.0844718, 1e-7);
    EXPECT_EQ(Record().KhY, 1.0);
    EXPECT_NEAR(Record().KhT, 1.0844718, 1e-7);
    engine_.Material().rhok = 6868.0;
    woodfr::FrSizeFactors(engine_);
    EXPECT_EQ(Record().KhZ, 1.0);
    EXPECT_EQ(Record().KhT, 1.0);
}

}  // namespace
