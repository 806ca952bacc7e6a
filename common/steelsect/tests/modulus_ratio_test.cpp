// betaW by class: each code's class-3 modulus over the plastic one, the effective modulus for
// class 4, 1.0 for the plastic and compact classes, and 0 with no plastic modulus.
#include <gtest/gtest.h>

#include "common/steelsect/modulus_ratio.h"

namespace {

TEST(SteelModulusRatio, BetaWByClass)
{
    // classThree 900, classFour 800, plastic 1000 (cm3): 0.9, 0.8, 1.0.
    EXPECT_DOUBLE_EQ(steelsect::ModulusRatioBetaW(3, 900e-6, 800e-6, 1000e-6), 0.9);
    EXPECT_DOUBLE_EQ(steelsect::ModulusRatioBetaW(4, 900e-6, 800e-6, 1000e-6), 0.8);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(1, 900e-6, 800e-6, 1000e-6), 1.0);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(2, 900e-6, 800e-6, 0.0), 1.0);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(3, 900e-6, 800e-6, 0.0), 0.0);
    EXPECT_EQ(steelsect::ModulusRatioBetaW(4, 900e-6, 800e-6, -1.0), 0.0);
}

}  // namespace
