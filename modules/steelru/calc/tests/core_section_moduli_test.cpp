// The elastic moduli and the one of the fibre each moment compresses.
#include <gtest/gtest.h>

#include "modules/steelru/calc/section_moduli.h"

namespace {

TEST(CoreSectionModuli, ChosenFibreFollowsTheMomentSign)
{
    // Iy = 1e-4 over 0.1 and 0.2: 1e-3 and 5e-4; Iz = 2e-5 over 0.05 and 0.04: 4e-4 and 5e-4.
    steelru::SectionValues s;
    s.start[21] = 1e-4;
    s.start[18] = 0.1;
    s.start[19] = 0.2;
    s.start[22] = 2e-5;
    s.start[16] = 0.05;
    s.start[17] = 0.04;
    struct Case {
        double my, mz, wy, wz;
    };
    const Case cases[] = {
        {10.0, 10.0, 1e-3, 5e-4},   {0.0, 0.0, 5e-4, 5e-4},  {1e-6, -1e-6, 5e-4, 5e-4},
        {-10.0, -10.0, 5e-4, 4e-4}, {2e-6, -2e-6, 1e-3, 4e-4},
    };
    for (const Case& c : cases) {
        steelru::CODE_Result r;
        steelru::SectionModuli({0.0, c.my, c.mz, 0.0, 0.0}, s, r);
        EXPECT_DOUBLE_EQ(r.ModulusY1, 1e-3);
        EXPECT_DOUBLE_EQ(r.ModulusY2, 5e-4);
        EXPECT_DOUBLE_EQ(r.ModulusZ1, 4e-4);
        EXPECT_DOUBLE_EQ(r.ModulusZ2, 5e-4);
        EXPECT_DOUBLE_EQ(r.ModulusY, c.wy) << c.my;
        EXPECT_DOUBLE_EQ(r.ModulusZ, c.wz) << c.mz;
    }
}

TEST(CoreSectionModuli, ZeroFibreGivesZeroModulusNotInfinity)
{
    steelru::SectionValues s;
    s.start[21] = 1e-4;
    steelru::CODE_Result r;
    steelru::SectionModuli({}, s, r);
    EXPECT_EQ(r.ModulusY1, 0.0);
    EXPECT_EQ(r.ModulusZ, 0.0);
}

}  // namespace
