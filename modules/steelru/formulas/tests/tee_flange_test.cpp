// Which fibre a tee's flange lies on: the nearer of the two, when the distances tell.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/tee_flange.h"

namespace {

using namespace steelru::formulas;

TEST(TeeFlangeFibre, TheNearerFibreWhenTheDistancesTellIt)
{
    const struct {
        double d18, d19;
        int fibre;
    } cases[] = {
        {0.0255, 0.1245, kFlangeOnFibre1},
        {0.1245, 0.0255, kFlangeOnFibre2},
        {0.1, 0.1 + 1e-11, kFlangeOnFibre1},
        // equal within 1e-12 m, missing or negative: not told
        {0.1, 0.1, kNoFlangeFibre},
        {0.1, 0.1 + 5e-13, kNoFlangeFibre},
        {0.0, 0.1245, kNoFlangeFibre},
        {0.1245, 1e-12, kNoFlangeFibre},
        {-0.0255, 0.1245, kNoFlangeFibre},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TeeFlangeFibre(c.d18, c.d19), c.fibre) << c.d18 << " " << c.d19;
    }
    EXPECT_EQ(FlangeFibreDistance(kFlangeOnFibre2, 0.1245, 0.0255), 0.0255);
    EXPECT_EQ(StemFibreDistance(kFlangeOnFibre2, 0.1245, 0.0255), 0.1245);
    EXPECT_EQ(FlangeFibreDistance(kNoFlangeFibre, 0.1, 0.1), 0.1);
}

TEST(IsTeeLayout, TeesAndAnglePairsLaidAsOne)
{
    for (const int shape : {6, 8, 9, 26, 29, 32, 33, 49, 69, 70, 82, 83, 85, 86}) EXPECT_TRUE(IsTeeLayout(shape)) << shape;
    // single angles, pairs side by side, the crosses of four angles, I-sections and channels
    for (const int shape : {1, 5, 7, 68, 71, 81, 84, 10, 37, 48}) EXPECT_FALSE(IsTeeLayout(shape)) << shape;
}

}  // namespace
