// The four corner sums of the normal-stress checks, the corners each shape lacks, and the
// governing corner with its fibre indices.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "modules/steelru/calc/strength_checks.h"

namespace {

using namespace steelru;

// s0 = 1, sy1 = 10, sy2 = -20, sz1 = 100, sz2 = -200: every sum tells its terms apart.
TEST(CornerSums, ByShapeAndFamily)
{
    const struct {
        int shape;
        int family;
        int flangeFibre;
        std::array<double, 4> sums;
    } cases[] = {
        // I section: 1+10+100, 1+10-200, 1-20-200, 1-20+100
        {10, 4, 0, {111, -189, -219, 81}},
        // angles 1 and 3 lack corner 1
        {1, 1, 0, {0, -189, -219, 81}},
        {3, 1, 0, {0, -189, -219, 81}},
        // shape 5: each bending stress alone with s0
        {5, 2, 0, {11, -199, -19, 101}},
        // shapes 2 and 4 lack corner 3; corner 4 takes sy2 alone
        {2, 1, 0, {111, -189, 0, -19}},
        {4, 1, 0, {111, -189, 0, -19}},
        // tees and angle pairs laid as one: the stem's tip, on the fibre away from the flange,
        // takes no z stress; flange on fibre 2: corner 2 gone, corner 1 takes sy1 alone
        {82, 3, 2, {11, 0, -219, 81}},
        {69, 3, 2, {11, 0, -219, 81}},
        {26, 7, 2, {11, 0, -219, 81}},
        {32, 6, 2, {11, 0, -219, 81}},
        // flange on fibre 1: corner 3 gone, corner 4 takes sy2 alone
        {6, 3, 1, {111, -189, 0, -19}},
        {69, 3, 1, {111, -189, 0, -19}},
        {26, 7, 1, {111, -189, 0, -19}},
        {49, 20, 1, {111, -189, 0, -19}},
        {32, 6, 1, {111, -189, 0, -19}},
        // crosses of four angles: each bending stress alone; pairs 85, 86 keep all four corners
        {81, 3, 0, {11, -199, 101, -19}},
        {68, 3, 2, {11, -199, 101, -19}},
        {85, 3, 2, {111, -189, -219, 81}},
    };
    for (const auto& c : cases) {
        const auto sums = CornerSums(1.0, 10.0, -20.0, 100.0, -200.0, c.shape, c.family, c.flangeFibre);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(sums[i], c.sums[i]) << "shape " << c.shape << " family " << c.family << " flange on "
                                                 << c.flangeFibre << " corner " << i + 1;
        }
    }
}

TEST(GoverningCorner, FibresOfEachCorner)
{
    const struct {
        std::array<double, 4> values;
        int shape;
        int family;
        int flangeFibre;
        double ratio;
        SHORT fibreY;
        SHORT fibreZ;
    } cases[] = {
        {{4, 3, 2, 1}, 10, 4, 0, 4, 1, 1},
        {{1, 4, 3, 2}, 10, 4, 0, 4, 1, 2},
        {{1, 2, 4, 3}, 10, 4, 0, 4, 2, 2},
        {{1, 2, 3, 4}, 10, 4, 0, 4, 2, 1},
        // magnitudes count: -5 at corner 3
        {{1, 2, -5, 4}, 10, 4, 0, 5, 2, 2},
        // equal values keep the first corner
        {{2, 2, 2, 2}, 10, 4, 0, 2, 1, 1},
        {{1, -3, 3, 3}, 10, 4, 0, 3, 1, 2},
        // shape 5: the axis not in a corner's sum takes no part
        {{4, 3, 2, 1}, 5, 2, 0, 4, 1, 0},
        {{1, 4, 3, 2}, 5, 2, 0, 4, 0, 2},
        {{1, 2, 4, 3}, 5, 2, 0, 4, 2, 0},
        {{1, 2, 3, 4}, 5, 2, 0, 4, 0, 1},
        // a tee's stem tip takes no z: corner 1 with the flange on fibre 2, corner 4 with it on 1
        {{4, 3, 2, 1}, 32, 6, 2, 4, 1, 0},
        {{4, 3, 2, 1}, 69, 3, 2, 4, 1, 0},
        {{1, 2, 3, 4}, 69, 3, 2, 4, 2, 1},
        {{4, 3, 2, 1}, 32, 6, 1, 4, 1, 1},
        {{1, 2, 3, 4}, 32, 6, 1, 4, 2, 0},
        {{1, 2, 3, 4}, 6, 3, 1, 4, 2, 0},
        {{1, 2, 3, 4}, 49, 20, 1, 4, 2, 0},
        // corner 4 without z for shapes 2 and 4 and the crosses of family 3
        {{1, 2, 3, 4}, 2, 1, 0, 4, 2, 0},
        {{1, 2, 3, 4}, 68, 3, 2, 4, 2, 0},
    };
    for (const auto& c : cases) {
        const CornerRatio g = GoverningCorner(c.values, c.shape, c.family, c.flangeFibre);
        const std::string trace = "shape " + std::to_string(c.shape) + " flange on " + std::to_string(c.flangeFibre);
        EXPECT_EQ(g.ratio, c.ratio) << trace;
        EXPECT_EQ(g.fibreY, c.fibreY) << trace;
        EXPECT_EQ(g.fibreZ, c.fibreZ) << trace;
    }
}

}  // namespace
