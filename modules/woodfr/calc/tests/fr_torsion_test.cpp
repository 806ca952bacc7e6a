// Torsion stresses of round and rectangular sections, and shear with torsion.
#include "modules/woodfr/calc/fr_torsion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

using woodfr::FrTorsionOf;
using woodfr::FrTorsionSection;

TEST(FrTorsionStressRatio, TableReadStraightBetweenRows)
{
    struct Row {
        double n, u;
    };
    // 1.125: halfway 1.0 .. 0.916; 2.5: (0.796 + 0.751) / 2; 6: 0.743 - 0.5 * 0.01.
    const Row rows[] = {{1.0, 1.0},    {1.125, 0.958}, {1.25, 0.916}, {2.0, 0.796}, {2.5, 0.7735},
                        {6.0, 0.738},  {8.0, 0.733},   {8.01, 0.73},  {10.0, 0.73}};
    for (const Row& row : rows) EXPECT_NEAR(woodfr::FrTorsionStressRatio(row.n), row.u, 1e-12) << row.n;
}

// b 0.1, h 0.2, Mx 500 N m: c = 0.1, e = 0.05, q = 0.5, n = 2 (u 0.796);
// 1 + 0.6095 * 0.5 + 0.8865 * 0.25 - 1.8023 * 0.125 + 0.91 * 0.0625 = 1.3579625;
// tau_max = 3 * 500 / (8 * 0.1 * 0.05^2) * 1.3579625 = 750000 * 1.3579625 = 1018471.875 Pa;
// deeper than wide: tau_y = 0.796 tau_max = 810703.6125 Pa, tau_z = tau_max; k_shape 1 + 0.15 * 2.
TEST(FrTorsionOf, RectangleDeeperThanWide)
{
    const std::optional<woodfr::FrTorsionStresses> t = FrTorsionOf({.kind = 43, .b = 0.1, .h = 0.2}, 500.0);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->tauY, 810703.6125, 1e-6);
    EXPECT_NEAR(t->tauZ, 1018471.875, 1e-6);
    EXPECT_NEAR(t->kShape, 1.3, 1e-15);
    // Wider than deep: the two swap; a negative moment gives the same magnitudes.
    const auto wide = FrTorsionOf({.kind = 43, .b = 0.2, .h = 0.1}, -500.0);
    EXPECT_NEAR(wide->tauY, 1018471.875, 1e-6);
    EXPECT_NEAR(wide->tauZ, 810703.6125, 1e-6);
    // The twin section halves both.
    const auto twin = FrTorsionOf({.kind = 44, .b = 0.1, .h = 0.2}, 500.0);
    EXPECT_NEAR(twin->tauY, 405351.80625, 1e-6);
    EXPECT_NEAR(twin->tauZ, 509235.9375, 1e-6);
}

// Square a = d = 0.05: 3/8 * 1.6037 * 1000 / 0.05^3 = 4811100 Pa about both axes, k_shape 1.15.
// Round, d 0.2 m, Mx 1000 N m: 2 * 1000 / (pi * 0.1^3) = 636619.77 Pa, k_shape 1.2.
// h/b 5: k_shape 1.75; h/b 10: capped at 2.0, u 0.73.
TEST(FrTorsionOf, SquareRoundAndSlenderSections)
{
    const auto square = FrTorsionOf({.kind = 31, .b = 0.1, .h = 0.1}, 1000.0);
    EXPECT_NEAR(square->tauY, 4811100.0, 1e-6);
    EXPECT_NEAR(square->tauZ, 4811100.0, 1e-6);
    EXPECT_NEAR(square->kShape, 1.15, 1e-15);
    const auto round = FrTorsionOf({.kind = 54, .b = 0.2, .h = 0.2}, 1000.0);
    EXPECT_NEAR(round->tauY, 2000.0 / (std::numbers::pi * 0.001), 1e-6);
    EXPECT_NEAR(round->tauY, 636619.77, 0.01);
    EXPECT_EQ(round->kShape, 1.2);
    EXPECT_NEAR(FrTorsionOf({.kind = 43, .b = 0.04, .h = 0.2}, 1.0)->kShape, 1.75, 1e-15);
    const auto slender = FrTorsionOf({.kind = 43, .b = 0.02, .h = 0.2}, 1.0);
    EXPECT_EQ(slender->kShape, 2.0);
    EXPECT_NEAR(slender->tauY / slender->tauZ, 0.73, 1e-12);
}

// In fire the twin's gap comes off the width: b 0.12, gap 0.02 -> e = 0.05, as the 0.1 wide rectangle.
TEST(FrTorsionOf, FireTwinTakesTheGapOff)
{
    const auto fire = FrTorsionOf({.kind = 44, .b = 0.12, .h = 0.2, .gap = 0.02, .fire = true}, 500.0);
    EXPECT_NEAR(fire->tauZ, 1018471.875 / 2.0, 1e-6);
    const auto cold = FrTorsionOf({.kind = 44, .b = 0.12, .h = 0.2, .gap = 0.02, .fire = false}, 500.0);
    EXPECT_LT(cold->tauZ, fire->tauZ);
}

TEST(FrTorsionOf, OtherKindsCarryNoneAndMissingDimensionsNoStress)
{
    const auto other = FrTorsionOf({.kind = 12, .b = 0.1, .h = 0.2}, 500.0);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->tauY, 0.0);
    EXPECT_EQ(other->tauZ, 0.0);
    EXPECT_EQ(other->kShape, 1.0);
    EXPECT_FALSE(FrTorsionOf({.kind = 43, .b = 0.0, .h = 0.2}, 500.0).has_value());
    EXPECT_FALSE(FrTorsionOf({.kind = 56, .b = 0.0, .h = 0.0}, 500.0).has_value());
}

// A rectangular member 100 x 200 mm (kind 43) under Mx 500 N m with shear: tau_y 0.1 MPa,
// tau_z 0.5 MPa, fv,d 2 MPa.
//   RatioShearZ = (0.5e6 + 1018471.875 / 1.3) / 2e6 = (0.5e6 + 783439.904) / 2e6 = 0.6417200
//   RatioShearY = (0.1e6 + 810703.6125 / 1.3) / 2e6 = (0.1e6 + 623618.163) / 2e6 = 0.3618091
class FrShearWithTorsionTest : public woodfrtest::FrEngineFixture {
protected:
    void Bind(double mx)
    {
        auto model = timberfwtest::LoadTestMember("taper_glulam_beam.json");
        model->section.shapeIndex = 43;
        model->points[0].forces.torsion = mx;
        objects_ = host::CreateMemberHostObjects(std::move(model));
        timberfwtest::BindMemberObjects(engine_, objects_);
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
        timberfw::EC5_SectionBlock& s = engine_.Section();
        s.b = 0.1;
        s.h = 0.2;
        Record().TauYd = 0.1e6;
        Record().TauZd = 0.5e6;
        Record().Fvd = 2e6;
    }

    host::MemberHostObjects objects_;
};

TEST_F(FrShearWithTorsionTest, RectangularMemberUnderTorsionWithShear)
{
    Bind(500.0);
    woodfr::FrShearWithTorsion(engine_);
    const timberfw::EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.TauTorZd, 1018471.875, 1e-6);
    EXPECT_NEAR(r.KShape, 1.3, 1e-15);
    EXPECT_NEAR(r.RatioShearZ, 0.64171995, 1e-8);
    EXPECT_NEAR(r.RatioShearY, 0.36180908, 1e-8);
    EXPECT_EQ(r.CheckFlags, 0);
}

// Without torsion the ratios are the shear stresses alone: 0.5 / 2 and 0.1 / 2.
TEST_F(FrShearWithTorsionTest, WithoutTorsionShearAlone)
{
    Bind(0.0);
    woodfr::FrShearWithTorsion(engine_);
    EXPECT_EQ(Record().TauTorYd, 0.0);
    EXPECT_EQ(Record().KShape, 1.0);
    EXPECT_NEAR(Record().RatioShearZ, 0.25, 1e-15);
    EXPECT_NEAR(Record().RatioShearY, 0.05, 1e-15);
}

// Torsion on a rectangle the block gives no width: not checkable, never a ratio from no stress.
TEST_F(FrShearWithTorsionTest, TorsionWithoutSectionStopsTheRun)
{
    Bind(500.0);
    engine_.Section().b = 0.0;
    woodfr::FrShearWithTorsion(engine_);
    EXPECT_TRUE(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagDesignDataInvalid));
}

}  // namespace
