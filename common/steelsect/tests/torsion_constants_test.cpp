// Warping and torsion constants by family, worked by hand.
#include <gtest/gtest.h>

#include "common/steelsect/tests/steel_sections.h"
#include "common/steelsect/torsion_constants.h"

namespace {

using steelsect::BoxTorsion;
using steelsect::SectionData;
using steelsect::SectionTorsionConstants;
namespace sections = steelsect::testing;

// IPE 200: Iw = Iz (h - tf)²/4 = 142.4e-8·0.1915²/4 = 1.305532e-8 (the table's 12.99e3 cm6);
// It from the host.
TEST(SteelTorsionConstants, RolledIpe)
{
    const steelsect::TorsionConstants c = SectionTorsionConstants(4, sections::Ipe200(), BoxTorsion::Formula);
    EXPECT_NEAR(c.Iw, 1.305532e-8, 1e-14);
    EXPECT_EQ(c.It, 6.98e-8);
}

// RHS 200x100x8 over b' = 0.092, h' = 0.192, t = 0.008: Iw = b'² h'² (b' - h')² t/(24 (b' + h')) =
// 2.496135e-8/6.816 = 3.662170e-9; It = 2t³(b' + h')/3 + 4 t b'² h'²/(2 (b' + h')) = 9.69387e-8 +
// 1.757842e-5 = 1.767536e-5. The box setting of the other codes takes the host's It where given.
TEST(SteelTorsionConstants, RolledRhsByFormulaOrFromTheHost)
{
    SectionData rhs = sections::Rhs200x100x8();
    rhs.It = 1.8e-5;
    const steelsect::TorsionConstants formula = SectionTorsionConstants(11, rhs, BoxTorsion::Formula);
    EXPECT_NEAR(formula.Iw, 3.662170e-9, 1e-15);
    EXPECT_NEAR(formula.It, 1.767536e-5, 1e-11);
    const steelsect::TorsionConstants host = SectionTorsionConstants(11, rhs, BoxTorsion::HostWhenGiven);
    EXPECT_NEAR(host.Iw, 3.662170e-9, 1e-15);
    EXPECT_EQ(host.It, 1.8e-5);
    // A host value below 1e-6 is none.
    for (double none : {0.0, 9e-7}) {
        rhs.It = none;
        EXPECT_NEAR(SectionTorsionConstants(15, rhs, BoxTorsion::HostWhenGiven).It, 1.767536e-5, 1e-11) << none;
    }
}

// Angle 100x10 (family 1): the host's It, or (b + h) t³/3 = 0.2·1e-6/3 without one; no warping.
TEST(SteelTorsionConstants, AngleFallsBackToItsLegs)
{
    SectionData angle = sections::Angle100x10();
    angle.It = 3.5e-8;
    EXPECT_EQ(SectionTorsionConstants(1, angle, BoxTorsion::Formula).It, 3.5e-8);
    angle.It = 0.0;
    const steelsect::TorsionConstants c = SectionTorsionConstants(1, angle, BoxTorsion::Formula);
    EXPECT_NEAR(c.It, 6.666667e-8, 1e-13);
    EXPECT_EQ(c.Iw, 0.0);
}

// Welded I of equal flanges 200x20, web 400x10 and h 0.44 (family 18): I1 = I2 = 0.2³·0.02/12 =
// 1.333333e-5, hs = 0.42, Iw = I1 hs²/2 = 1.176e-6; It = (0.4·1e-6 + 2·0.2·8e-6)/3 = 1.2e-6.
TEST(SteelTorsionConstants, WeldedIWithTwoFlanges)
{
    SectionData s;
    s.h = 0.44;
    s.d = 0.4;
    s.b = s.b2 = 0.2;
    s.tf = s.tf2 = 0.02;
    s.tw = 0.01;
    const steelsect::TorsionConstants c = SectionTorsionConstants(18, s, BoxTorsion::Formula);
    EXPECT_NEAR(c.Iw, 1.176e-6, 1e-12);
    EXPECT_NEAR(c.It, 1.2e-6, 1e-12);
}

// Channel without second moment (family 8): a warping constant of 0, not a division by 0.
TEST(SteelTorsionConstants, ChannelWithoutStiffness)
{
    SectionData s;
    s.h = 0.2;
    s.b = 0.075;
    s.tw = 0.0085;
    s.tf = 0.0115;
    EXPECT_EQ(SectionTorsionConstants(8, s, BoxTorsion::Formula).Iw, 0.0);
}

}  // namespace
