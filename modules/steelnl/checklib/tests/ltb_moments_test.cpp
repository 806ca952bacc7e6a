// The span moment, the compressed side and the web factors of lateral buckling, worked by hand.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

TEST(MomentAtX, EndMomentsUniformAndCentralPointLoad)
{
    // MA 1e6, MB -2e6, q 2 N/mm, F 4000 N, L 4000
    const struct {
        float x;
        double M;
    } cases[] = {
        {1000.0f, 5.25e6},  // 0.75e6 - 0.5e6 + 2 * 1000 * 3000 / 2 + 4000 * 1000 / 2
        {2000.0f, 7.5e6},   // 0.5e6 - 1e6 + 2 * 2000 * 2000 / 2 + 4000 * 2000 / 2 (x = L/2 on the first branch)
        {3000.0f, 3.75e6},  // 0.25e6 - 1.5e6 + 2 * 3000 * 1000 / 2 + 4000 * (4000 - 3000) / 2
        {0.0f, 1e6},
        {4000.0f, -2e6},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NearRel(c.M, MomentAtX(1e6f, -2e6f, 2.0f, 4000.0f, 4000.0f, c.x))) << c.x;
    }
}

TEST(CompressedSide, SumOfEndMomentsAndSpanLoadAgainstZero)
{
    EXPECT_EQ(CompressedSide(-1e6f, -1e6f, 0.0f, 4000.0f), 0);
    EXPECT_EQ(CompressedSide(0.0f, 0.0f, -1.0f, 4000.0f), 0);  // -0.2002 * 1.6e7
    EXPECT_EQ(CompressedSide(0.0f, 0.0f, 1.0f, 4000.0f), 1);
    EXPECT_EQ(CompressedSide(-1e6f, 1e6f, 0.0f, 4000.0f), 1);  // 0 counts as side 1 without a downward load
    // at exactly 0 a positive load needs a positive sum
    EXPECT_EQ(CompressedSide(0.0f, 0.0f, 1.0f, 0.0f), 0);
    EXPECT_EQ(CompressedSide(0.0f, 0.0f, -1.0f, 0.0f), 1);
}

TEST(InterpolateDouble, StraightLineAndCoincidentAbscissae)
{
    EXPECT_DOUBLE_EQ(InterpolateDouble(0.0, 2.0, 0.5, 10.0, 20.0), 12.5);
    EXPECT_DOUBLE_EQ(InterpolateDouble(1.0, 1.0 + 1e-16, 5.0, 3.0, 7.0), 3.0);
}

TEST(WebFlangeParameter, HTfOverBTw3LrefSquared)
{
    // 1000 * 12 * 1e12 / (200 * 512 * 1e8) = 1171.875
    EXPECT_TRUE(NearRel(1171.875, WebFlangeParameter(1000.0f, 200.0f, 8.0f, 12.0f, 10000.0f)));
}

TEST(WebSlendernessFactor, SlenderWebsOfWeldedAndCastellatedShapes)
{
    NLIB_Section s{};
    const auto set = [&s](int16_t type, int16_t fabrication, float H, float B, float tw, float tf) {
        s.Type = type;
        s.Fabrication = fabrication;
        s.H = H;
        s.B = B;
        s.T1 = tw;
        s.T2 = tf;
    };
    const struct {
        int16_t type, fabrication;
        float H, B, tw, tf, Lref;
        double v;
    } cases[] = {
        // welded I, h/tw = 125: x = 1171.875, 1.03 - 0.000054 x = 0.96671875
        {2, 2, 1000.0f, 200.0f, 8.0f, 12.0f, 10000.0f, 0.96671875},
        // x = 1.2e16 / (200 * 512 * 1.6e7) = 7324.2 > 5000
        {2, 2, 1000.0f, 200.0f, 8.0f, 12.0f, 4000.0f, 0.0},
        // rolled IPE: no reduction whatever the web
        {2, 1, 1000.0f, 200.0f, 8.0f, 12.0f, 4000.0f, 1.0},
        // welded I with h/tw = 50
        {2, 2, 1000.0f, 200.0f, 20.0f, 12.0f, 4000.0f, 1.0},
        // box: both webs, 2 tw = 16: x = 1.2e16 / (200 * 4096 * 4e6) = 3662.109, v = 1.03 - 0.197754
        {11, 1, 1000.0f, 200.0f, 8.0f, 12.0f, 2000.0f, 0.83224609},
        // castellated (h/tw = 60 but openings): x = 7.2e15 / (200 * 1000 * 3.6e7) = 1000, v = 0.976
        {22, 1, 600.0f, 200.0f, 10.0f, 12.0f, 6000.0f, 0.976},
        // a tee is neither an I nor a box
        {9, 2, 1000.0f, 200.0f, 8.0f, 12.0f, 4000.0f, 1.0},
        // a low x is capped at 1: box, Lref 10000, x = 146.5, 1.03 - 0.0079 > 1
        {11, 1, 1000.0f, 200.0f, 8.0f, 12.0f, 10000.0f, 1.0},
    };
    for (const auto& c : cases) {
        set(c.type, c.fabrication, c.H, c.B, c.tw, c.tf);
        const float v = WebSlendernessFactor(s, c.Lref);
        if (c.v == 0.0) {
            EXPECT_EQ(v, 0.0f) << c.type << " " << c.Lref;
        } else {
            EXPECT_TRUE(NearRel(c.v, v)) << c.type << " " << c.Lref;
        }
    }
}

}  // namespace
