// The edge stresses and the modulus ratio beta_w that the NS and the BS classifications share.
#include <gtest/gtest.h>

#include "common/steelsect/modulus_ratio.h"
#include "common/steelsect/section_classes.h"

namespace {

// sigmaN 10, My +30 at z+ and -30 at z-, Mz -5 at side 16 and +5 at side 17 (MPa): top 40,
// bottom -20, corners 35, 45, -25, -15.
TEST(SteelSectionClasses, EdgeStressesOfThePoint)
{
    const steelsect::EdgeStresses e = steelsect::EdgeStressesOf({10.0, 30.0, -30.0, -5.0, 5.0});
    EXPECT_EQ(e.top, 40.0);
    EXPECT_EQ(e.bottom, -20.0);
    EXPECT_EQ(e.topSide16, 35.0);
    EXPECT_EQ(e.topSide17, 45.0);
    EXPECT_EQ(e.bottomSide16, -25.0);
    EXPECT_EQ(e.bottomSide17, -15.0);
}

// beta_w with the class-3 modulus each code gives (NS the elastic, BS the effective plastic):
// 1.9e-4 / 2.2e-4 in class 3, the effective elastic 1.5e-4 / 2.2e-4 in class 4, 1.0 below; no
// plastic modulus gives 0, never a ratio from a zero divisor.
TEST(SteelSectionClasses, ModulusRatioBetaWByClass)
{
    EXPECT_DOUBLE_EQ(steelsect::ModulusRatioBetaW(3, 1.9e-4, 1.5e-4, 2.2e-4), 1.9e-4 / 2.2e-4);
    EXPECT_DOUBLE_EQ(steelsect::ModulusRatioBetaW(4, 1.9e-4, 1.5e-4, 2.2e-4), 1.5e-4 / 2.2e-4);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(1, 1.9e-4, 1.5e-4, 2.2e-4), 1.0);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(2, 1.9e-4, 1.5e-4, 2.2e-4), 1.0);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(3, 1.9e-4, 1.5e-4, 0.0), 0.0);
}

}  // namespace
