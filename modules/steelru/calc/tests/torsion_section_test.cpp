// The torsion and warping constants of the section at the point, read through the accessors:
// each family's formula picks the plates it needs by their property ids.
#include <gtest/gtest.h>

#include "modules/steelru/calc/testing/stability_section_accessors.h"
#include "modules/steelru/calc/torsion_section.h"

namespace {

using namespace steelru;

// An I-section 400 x 180 (t 13.5, web 8.6) with a narrower second flange 120 x 10 where a
// family reads it; fibre distances 0.09 (17), 0.2 (18), 0.25 (19); host It 4e-7.
class TorsionSectionTest : public ::testing::Test {
protected:
    TorsionSectionTest()
    {
        access.section = {{2, 0.4},   {4, 0.373},  {5, 0.18},    {7, 0.12},   {10, 0.0086},
                          {11, 0.0135}, {13, 0.01}, {17, 0.09},   {18, 0.2},   {19, 0.25},
                          {20, 4e-7}, {21, 2.3e-4}, {22, 1.2e-5}, {23, 0.0072}};
    }

    steelru::testing::StabilitySectionAccessors access;
    CODE_Result record;
    SnipAccessors snip{access, record};
};

TEST_F(TorsionSectionTest, ConstantsByFamily)
{
    const struct {
        int family;
        double a0;
        double it;
        double iw;
    } cases[] = {
        // rolled I: host It; Iw = (0.4 - 0.0135)² · 1.2e-5 / 4
        {4, 0.0, 4e-7, 4.4814675e-7},
        // welded I: (2 · 0.18 · 0.0135³ + 0.373 · 0.0086³) / 3
        {17, 0.0, 3.7432796e-7, 4.4814675e-7},
        // tee: a0 = d18 - tf/2 = 0.19325, the flange on the nearer fibre, rolled (family 7) or
        // welded (6); It = ((0.4 - 0.0135) · 0.0086³ + 0.18 · 0.0135³) / 3
        {7, 0.19325, 2.2956771e-7, 0.0},
        {6, 0.19325, 2.2956771e-7, 0.0},
        // angle with host It: a0 = d17 - tf/2
        {1, 0.08325, 4e-7, 0.0},
    };
    for (const auto& c : cases) {
        const formulas::TorsionConstants t = SectionTorsionConstants(snip, c.family);
        EXPECT_NEAR(t.a0, c.a0, 1e-12) << c.family;
        EXPECT_NEAR(t.it, c.it, 1e-13) << c.family;
        EXPECT_NEAR(t.iw, c.iw, 1e-13) << c.family;
    }
}

TEST_F(TorsionSectionTest, UnequalFlangesReadTheSecondFlange)
{
    // (0.18 · 0.0135³ + 0.12 · 0.01³ + 0.373 · 0.0086³) / 3
    EXPECT_NEAR(SectionTorsionConstants(snip, 18).it, 2.6670546e-7, 1e-13);
}

TEST_F(TorsionSectionTest, RadiiOfADoublySymmetricSection)
{
    const formulas::TorsionConstants t = SectionTorsionConstants(snip, 4);
    // sqrt((2.3e-4 + 1.2e-5) / 0.0072) = 0.183333; a0 = b0 = 0 gives i0 = ip
    EXPECT_NEAR(t.ip, 0.1833333, 1e-7);
    EXPECT_NEAR(t.i0, t.ip, 1e-15);
    EXPECT_FALSE(t.fromHost);
    // a family outside the table takes the host's constant without warping
    const formulas::TorsionConstants other = SectionTorsionConstants(snip, 12);
    EXPECT_TRUE(other.fromHost);
    EXPECT_EQ(other.it, 4e-7);
    EXPECT_EQ(other.iw, 0.0);
}

}  // namespace
