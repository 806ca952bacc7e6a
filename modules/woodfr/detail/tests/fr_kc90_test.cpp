// kc,90 of a loaded area by the French annex, each case worked by hand (lengths in m):
//   kl = 2.38 - l/250 (l in mm): l = 0.1 gives 1.98, l = 0.05 gives 2.18.
// Low section h = 0.3, b = 0.15 (h/b = 2, below 2.5), l = 0.1:
//   Case1, a = 0.2 >= h/3: 1.98 (1 + 0.3/0.6) = 2.97; a = 0.05 < h/3: 1.98 (1 + 0.3/1.2) = 2.475.
//   Case2, d = 0.3, a = 0.25 >= 2d/3: e1 = d/3 = 0.1; l1 = 0: e2 = d/3 = 0.1; lef = 0.3,
//     kc,90 = 1.98 sqrt(0.3/0.1) = 3.42946. l1 = 5d/9: e2 = 0, lef = 0.2, 1.98 sqrt 2 = 2.80014.
//     l1 = 0.2 (between 5d/9 and 8d/9): e2 = 0.2 - 0.166667 = 0.033333, lef = 0.233333,
//     1.98 sqrt(2.33333) = 3.02450. l1 = 8d/9: e2 = d/3 again. a = 0.15: e1 = a/2 = 0.075,
//     lef = 0.275, 1.98 sqrt 2.75 = 3.28346. a = 0.05 < d/3: e1 = 0, lef = 0.2.
//   Case3, a = 0.5, l1 = 0, l_s = 0.2: lef = (0.1 + 0.2 + 0.2)/2 = 0.25, 1.98 sqrt 2.5 = 3.13065.
// Tall section h = 0.3, b = 0.1 (h/b = 3):
//   Case2, l = 0.05, a = 0.05 < d/3 = 0.1: e1 = 0.05; l1 = 0.15 < 2d/3: e2 = min(0.075, l) = 0.05;
//     lef = 0.15, d = h not below 2.5 b: kc,90 = lef/l = 3.
//   Case4, d = h/2 = 0.15, l = 0.05, a = 0.02 < d/3: e1 = 0.02, start1 = 0; l1 = 0: e2 =
//     min(0.05, 0.05), end1 = 0.12; a_s = 0.04 < d/3: start2 = 0, l_s = 0.06: end2 = 0.15;
//     lef = 0.12 - 0 = 0.12; d below 2.5 b: 2.18 sqrt(0.12/0.05) = 3.37724.
// Taller section h = 0.6, b = 0.1, Case4, d = 0.3, l = 0.05: a = 0.2: e1 = min(0.1, 0.05),
//   start1 = 0.15, end1 = 0.2 + 0.05 + 0.05 = 0.3; a_s = 0.25: start2 = 0.15, l_s = 0.1:
//   end2 = 0.45; lef = 0.3 - 0.15 = 0.15; d = 2.5 b, not below: lef/l = 3.
#include <gtest/gtest.h>

#include <string>

#include "modules/woodfr/detail/fr_detail_messages.h"
#include "modules/woodfr/detail/fr_kc90.h"

namespace {

using woodfr::FrComputeKc90;
using woodfr::FrKc90;
using woodfr::FrLoadedArea;

constexpr const char* kSixth = "Kc,90 = (2.38 - L/250)*(1.0 + H/(6.0*L))";
constexpr const char* kTwelfth = "Kc,90 = (2.38 - L/250)*(1.0 + H/(12.0*L))";
constexpr const char* kRoot = "Kc,90 = (2.38 - L/250)*sqrt(Lef/L)";
constexpr const char* kRatio = "Kc,90 = Lef/L";

FrLoadedArea Low(int arrangement, int twoSided) { return {arrangement, twoSided, 0.2, 0.0, 0.1, 0.0, 0.0, 0.3, 0.15}; }
FrLoadedArea Tall(int arrangement, int twoSided) { return {arrangement, twoSided, 0.05, 0.0, 0.05, 0.0, 0.0, 0.3, 0.1}; }

struct Kc90Case {
    const char* name;
    FrLoadedArea area;
    double kc90;
    double lef;
    const char* formula;
};

FrLoadedArea With(FrLoadedArea area, double FrLoadedArea::*field, double value)
{
    area.*field = value;
    return area;
}

TEST(FrKc90Test, FourCasesWorkedByHand)
{
    FrLoadedArea case2 = With(Low(1, 0), &FrLoadedArea::a, 0.25);
    FrLoadedArea case3 = With(With(Low(1, 1), &FrLoadedArea::a, 0.5), &FrLoadedArea::ls, 0.2);
    FrLoadedArea tallCase2 = With(Tall(1, 0), &FrLoadedArea::l1, 0.15);
    FrLoadedArea case4 = {1, 1, 0.02, 0.04, 0.05, 0.0, 0.06, 0.3, 0.1};
    FrLoadedArea tallerCase4 = {1, 1, 0.2, 0.25, 0.05, 0.0, 0.1, 0.6, 0.1};
    const Kc90Case cases[] = {
        {"Case1 a >= h/3", Low(0, 0), 2.97, 0.0, kSixth},
        {"Case1 a < h/3", With(Low(0, 0), &FrLoadedArea::a, 0.05), 2.475, 0.0, kTwelfth},
        {"Case2 no neighbour", case2, 3.42946, 0.3, kRoot},
        {"Case2 l1 = 5d/9", With(case2, &FrLoadedArea::l1, 0.3 * 5.0 / 9.0), 2.80014, 0.2, kRoot},
        {"Case2 l1 between", With(case2, &FrLoadedArea::l1, 0.2), 3.02450, 0.233333, kRoot},
        {"Case2 l1 = 8d/9", With(case2, &FrLoadedArea::l1, 0.3 * 8.0 / 9.0), 3.42946, 0.3, kRoot},
        {"Case2 a between d/3 and 2d/3", With(case2, &FrLoadedArea::a, 0.15), 3.28346, 0.275, kRoot},
        {"Case2 a below d/3", With(case2, &FrLoadedArea::a, 0.05), 2.80014, 0.2, kRoot},
        {"Case2 tall", tallCase2, 3.0, 0.15, kRatio},
        {"Case3", case3, 3.13065, 0.25, kRoot},
        {"Case4 half depth below 2.5 b", case4, 3.37724, 0.12, kRoot},
        {"Case4 half depth at 2.5 b", tallerCase4, 3.0, 0.15, kRatio},
    };
    for (const Kc90Case& c : cases) {
        const FrKc90 r = FrComputeKc90(c.area);
        EXPECT_EQ(r.refusal, 0) << c.name;
        EXPECT_NEAR(r.kc90, c.kc90, 5e-6) << c.name;
        EXPECT_NEAR(r.lef, c.lef, 1e-6) << c.name;
        EXPECT_EQ(std::string(r.formula), c.formula) << c.name;
    }
}

// h/3 = 0.1: a at it takes the sixth, a just below it the twelfth.
TEST(FrKc90Test, TheBearingFormulaTurnsAtAThirdOfTheDepth)
{
    EXPECT_STREQ(FrComputeKc90(With(Low(0, 0), &FrLoadedArea::a, 0.3 / 3.0)).formula, kSixth);
    EXPECT_STREQ(FrComputeKc90(With(Low(0, 0), &FrLoadedArea::a, 0.3 / 3.0 - 1e-9)).formula, kTwelfth);
}

// Below 1: l = 0.5, kl = 0.38, 0.38 (1 + 0.3/3) = 0.418 -> 1. Above 4: l = 0.01, kl = 2.34,
// 2.34 (1 + 0.3/0.06) = 14.04 -> 4.
TEST(FrKc90Test, KcIsHeldWithinOneAndFour)
{
    EXPECT_DOUBLE_EQ(FrComputeKc90(With(Low(0, 0), &FrLoadedArea::l, 0.5)).kc90, 1.0);
    EXPECT_DOUBLE_EQ(FrComputeKc90(With(Low(0, 0), &FrLoadedArea::l, 0.01)).kc90, 4.0);
}

struct RefusalCase {
    const char* name;
    FrLoadedArea area;
    int refusal;
};

// Low section, both faces: a = 0.2 < h = 0.3 -> 24591; a = 0.5, 0 < l1 = 0.4 < 2h -> 24592.
// Tall (h = 0.3 > 2.5 b = 0.25): l = 0.3 >= max(h, 0.1) -> 24593; h = 0.08 > 2.5 * 0.03 with
// l = 0.1 = max(h, 0.1) -> 24593. Case4 with a_s = 0.5: start2 = 0.45 >= end1 = 0.12 -> 24590.
TEST(FrKc90Test, SituationsWithoutARuleAreRefused)
{
    const RefusalCase cases[] = {
        {"both faces, a below h", Low(1, 1), woodfr::kFrTcEdgeBelowDepth},
        {"both faces, l1 below 2h", With(With(Low(1, 1), &FrLoadedArea::a, 0.5), &FrLoadedArea::l1, 0.4),
         woodfr::kFrTcNeighbourBelowTwoDepths},
        {"tall, contact as long as h", With(Tall(0, 0), &FrLoadedArea::l, 0.3), woodfr::kFrTcContactTooLong},
        {"tall, shallower than 0.1 m", {0, 0, 0.2, 0.0, 0.1, 0.0, 0.0, 0.08, 0.03}, woodfr::kFrTcContactTooLong},
        {"both faces apart", {1, 1, 0.02, 0.5, 0.05, 0.0, 0.06, 0.3, 0.1}, woodfr::kFrTcNoOverlap},
    };
    for (const RefusalCase& c : cases) {
        const FrKc90 r = FrComputeKc90(c.area);
        EXPECT_EQ(r.refusal, c.refusal) << c.name;
        EXPECT_EQ(r.lef, 0.0) << c.name;
    }
    // Both faces of a low section with a at h and no neighbour are a rule.
    EXPECT_EQ(FrComputeKc90(With(Low(1, 1), &FrLoadedArea::a, 0.3)).refusal, 0);
}

// h = 2.5 b exactly: not tall for the refusals and the report, the tall branch for lef.
TEST(FrKc90Test, AtTwoAndAHalfWidthsTheSpreadIsTheTallOne)
{
    EXPECT_FALSE(woodfr::FrTallSection(0.3125, 0.125));
    EXPECT_TRUE(woodfr::FrTallSection(0.3126, 0.125));
    // Case2, d = h = 0.3125: e1 = min(a, l) = 0.05 (a < d/3), e2 = min(d/3, l) = 0.05 -> lef = 0.15
    // and lef/l = 3 (the low rule would give e1 = 0 and e2 = d/3).
    const FrKc90 r = FrComputeKc90({1, 0, 0.05, 0.0, 0.05, 0.0, 0.0, 0.3125, 0.125});
    EXPECT_DOUBLE_EQ(r.lef, 0.15);
    EXPECT_STREQ(r.formula, kRatio);
}

}  // namespace
