// The four corner sums of the normal-stress checks, the corners each shape lacks, and the
// governing corner with its fibre indices.
#include <gtest/gtest.h>

#include <array>

#include "modules/steelru/calc/strength_checks.h"

namespace {

using namespace steelru;

// s0 = 1, sy1 = 10, sy2 = -20, sz1 = 100, sz2 = -200: every sum tells its terms apart.
TEST(CornerSums, ByShapeAndFamily)
{
    const struct {
        int shape;
        int family;
        std::array<double, 4> sums;
    } cases[] = {
        // I section: 1+10+100, 1+10-200, 1-20-200, 1-20+100
        {10, 4, {111, -189, -219, 81}},
        // angles 1 and 3 lack corner 1
        {1, 1, {0, -189, -219, 81}},
        {3, 1, {0, -189, -219, 81}},
        // shape 5: each bending stress alone with s0
        {5, 2, {11, -199, -19, 101}},
        // shapes 2 and 4 lack corner 3; corner 4 takes sy2 alone
        {2, 1, {111, -189, 0, -19}},
        {4, 1, {111, -189, 0, -19}},
        // channels and tees of families 3, 7, 20
        {82, 3, {11, 0, -219, 81}},
        {69, 3, {11, 0, -219, 81}},
        {81, 3, {11, -199, 101, -19}},
        {68, 3, {11, -199, 101, -19}},
        {85, 3, {111, -189, -219, 81}},
        {6, 3, {111, -189, 0, -19}},
        {26, 7, {111, -189, 0, -19}},
        {49, 20, {111, -189, 0, -19}},
        // family 6: corner 2 gone, corner 1 takes sy1 alone
        {32, 6, {11, 0, -219, 81}},
    };
    for (const auto& c : cases) {
        const auto sums = CornerSums(1.0, 10.0, -20.0, 100.0, -200.0, c.shape, c.family);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(sums[i], c.sums[i])
                << "shape " << c.shape << " family " << c.family << " corner " << i + 1;
        }
    }
}

TEST(GoverningCorner, FibresOfEachCorner)
{
    const struct {
        std::array<double, 4> values;
        int shape;
        int family;
        double ratio;
        SHORT fibreY;
        SHORT fibreZ;
    } cases[] = {
        {{4, 3, 2, 1}, 10, 4, 4, 1, 1},
        {{1, 4, 3, 2}, 10, 4, 4, 1, 2},
        {{1, 2, 4, 3}, 10, 4, 4, 2, 2},
        {{1, 2, 3, 4}, 10, 4, 4, 2, 1},
        // magnitudes count: -5 at corner 3
        {{1, 2, -5, 4}, 10, 4, 5, 2, 2},
        // equal values keep the first corner
        {{2, 2, 2, 2}, 10, 4, 2, 1, 1},
        {{1, -3, 3, 3}, 10, 4, 3, 1, 2},
        // shape 5: the axis not in a corner's sum takes no part
        {{4, 3, 2, 1}, 5, 2, 4, 1, 0},
        {{1, 4, 3, 2}, 5, 2, 4, 0, 2},
        {{1, 2, 4, 3}, 5, 2, 4, 2, 0},
        {{1, 2, 3, 4}, 5, 2, 4, 0, 1},
        // family 6: corner 1 without z
        {{4, 3, 2, 1}, 32, 6, 4, 1, 0},
        // corner 4 without z for shapes 2 and 4 and families 3, 7, 20
        {{1, 2, 3, 4}, 2, 1, 4, 2, 0},
        {{1, 2, 3, 4}, 6, 3, 4, 2, 0},
        {{1, 2, 3, 4}, 49, 20, 4, 2, 0},
    };
    for (const auto& c : cases) {
        const CornerRatio g = GoverningCorner(c.values, c.shape, c.family);
        EXPECT_EQ(g.ratio, c.ratio) << c.shape;
        EXPECT_EQ(g.fibreY, c.fibreY) << c.shape << " " << c.values[0] << c.values[1] << c.values[2] << c.values[3];
        EXPECT_EQ(g.fibreZ, c.fibreZ) << c.shape << " " << c.values[0] << c.values[1] << c.values[2] << c.values[3];
    }
}

}  // namespace
