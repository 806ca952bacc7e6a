// The frame-column formulas: the factor from the two end ratios and the ratio of one end, each
// against the formulas worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelru/adjoin/column_formulas.h"

namespace column_formulas_test {
namespace {

using codefw::WalkSwitches;
using steelru::ColumnEffectiveLengthFactor;
using steelru::EndStiffnessRatio;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Braced: mu = sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)).
// Sway, general (F = 0): n > 0.2: sqrt(n + 0.28)(p + 0.63) / sqrt(n p (p + 0.9) + 0.1 n);
// else sqrt(n + 0.22)(p + 0.68) / sqrt(0.68 p (p + 0.9)(n + 0.08) + 0.1 n).
// Sway, supported (F = 1): type 1: 2 sqrt(1 + 0.38/n); type 2: sqrt((n + 0.56)/(n + 0.14)); else 1.
TEST(SteelruColumnFactor, FormulasWorkedByHand)
{
    const struct {
        const char* what;
        double n, p;
        int type;
        bool sway, supported;
        double mu;
    } cases[] = {
        // sqrt(24 / 47.5)
        {"braced, n 0, p 50", 0.0, 50.0, 0, false, false, 0.7108187},
        // sqrt(497 / 1869)
        {"braced, n = p = 50", 50.0, 50.0, 0, false, false, 0.5156720},
        // sqrt(3.3 / 5.65): a braced column needs only one restrained end
        {"braced, n 0, p 5", 0.0, 5.0, 0, false, false, 0.7642452},
        // the type counts only in a sway frame with a supported end
        {"braced, type 1", 0.0, 50.0, 1, false, true, 0.7108187},
        // sqrt(1.28)·1.63 / sqrt(2.0) = 0.8·1.63
        {"sway, n 1 above 0.2", 1.0, 1.0, 0, true, false, 1.304},
        // sqrt(0.32)·2.68 / sqrt(0.68·2·2.9·0.18 + 0.01) = 1.516036 / sqrt(0.71992)
        {"sway, n 0.1 up to 0.2", 0.1, 2.0, 0, true, false, 1.7867659},
        // n = 0.2 takes the second formula: sqrt(0.42)·0.68 / sqrt(0.02)
        {"sway, n 0.2 on the bound", 0.2, 0.0, 0, true, false, 3.1161515},
        // 2·sqrt(1 + 0.38/0.38) = 2·sqrt(2)
        {"sway, supported, pinned far end", 0.38, 7.0, 1, true, true, 2.8284271},
        // sqrt(0.70 / 0.28) = sqrt(2.5)
        {"sway, supported, fixed far end", 0.14, 7.0, 2, true, true, 1.5811388},
        {"sway, supported, other type", 0.14, 7.0, 0, true, true, 1.0},
        // no restraint at the first end, yet the formulas have a value:
        // sqrt(0.22)·5.68 / sqrt(0.68·5·5.9·0.08) = 2.664159 / sqrt(1.6048)
        {"sway, n 0 with p", 0.0, 5.0, 0, true, false, 2.1030482},
        // sqrt(0.56 / 0.14) = 2
        {"sway, fixed far end, n 0", 0.0, 50.0, 2, true, true, 2.0},
        {"sway, other type, n 0", 0.0, 50.0, 0, true, true, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ColumnEffectiveLengthFactor(c.n, c.p, c.type, c.sway, c.supported), c.mu, 1e-7);
    }
}

// No restraint: n and p both below 1e-7 in any frame give 100, and so does n below it in a sway
// frame with a pinned far end, where 2 sqrt(1 + 0.38/n) divides by zero.
TEST(SteelruColumnFactor, UnrestrainedColumnGives100)
{
    const struct {
        const char* what;
        double n, p;
        int type;
        bool sway, supported;
    } cases[] = {
        {"braced", 0.0, 0.0, 0, false, false},
        {"braced, both just below", 9.9e-8, 9.9e-8, 0, false, false},
        {"sway, general", 0.0, 0.0, 0, true, false},
        {"sway, pinned far end", 0.0, 0.0, 1, true, true},
        {"sway, fixed far end", 0.0, 0.0, 2, true, true},
        {"sway, pinned far end, n 0 with p", 0.0, 50.0, 1, true, true},
        {"sway, pinned far end, n just below", 9.9e-8, 0.0, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColumnEffectiveLengthFactor(c.n, c.p, c.type, c.sway, c.supported), 100.0);
    }
}

// A ratio outside [0, 50] is brought into it and NaN reads as 0, so every argument gives a
// finite factor: the values are those of the cases above.
TEST(SteelruColumnFactor, RatiosOutsideTheRangeGiveAFiniteFactor)
{
    EXPECT_NEAR(ColumnEffectiveLengthFactor(kNaN, 50.0, 0, false, false), 0.7108187, 1e-7);
    EXPECT_NEAR(ColumnEffectiveLengthFactor(80.0, kInf, 0, false, false), 0.5156720, 1e-7);
    EXPECT_EQ(ColumnEffectiveLengthFactor(-3.0, -1.0, 0, false, false), 100.0);
    EXPECT_EQ(ColumnEffectiveLengthFactor(-3.0, 5.0, 1, true, true), 100.0);
    EXPECT_EQ(ColumnEffectiveLengthFactor(kNaN, kNaN, 2, true, true), 100.0);
    for (double n : {kNaN, kInf, -kInf, -1.0, 0.0, 1e-8, 0.2, 1e300})
        for (double p : {kNaN, kInf, -kInf, -1.0, 0.0, 1e-8, 0.2, 1e300})
            for (int type : {0, 1, 2})
                for (bool sway : {false, true})
                    for (bool supported : {false, true})
                        EXPECT_TRUE(std::isfinite(ColumnEffectiveLengthFactor(n, p, type, sway, supported)))
                            << n << " " << p << " " << type << " " << sway << " " << supported;
}

WalkSwitches Switches(bool frame, double spans, int endCode, int endMarker, bool supported)
{
    return {.frame = frame, .spans = spans, .endMarker = endMarker, .supportedEnd = supported, .endCode = endCode};
}

// r = B/C = 6/2 = 3 before the frame's adjustment: braced without the frame switch halved at
// (e 2, m 0), e 1 and (e 0, m 1); sway general with one span halved alike; with k spans
// r k/(k + 1) (3·3/4 = 2.25), doubled at (e 2, m 1) and (e 0, m 0); sway supported r k/(k + 1)
// for more than one span.
TEST(SteelruEndRatio, FrameAdjustments)
{
    const struct {
        const char* what;
        bool sway;
        WalkSwitches s;
        double r;
    } cases[] = {
        {"braced, one frame: as it is", false, Switches(true, 3.0, 1, 1, false), 3.0},
        {"braced, e 2 m 0: halved", false, Switches(false, 1.0, 2, 0, false), 1.5},
        {"braced, e 2 m 1", false, Switches(false, 1.0, 2, 1, false), 3.0},
        {"braced, e 1 m 0: halved", false, Switches(false, 1.0, 1, 0, false), 1.5},
        {"braced, e 1 m 1: halved", false, Switches(false, 1.0, 1, 1, false), 1.5},
        {"braced, e 0 m 1: halved", false, Switches(false, 1.0, 0, 1, false), 1.5},
        {"braced, e 0 m 0", false, Switches(false, 1.0, 0, 0, false), 3.0},
        {"sway general, one span, e 0 m 1: halved whatever the frame", true, Switches(true, 1.0, 0, 1, false), 1.5},
        {"sway general, one span, e 2 m 1", true, Switches(false, 1.0, 2, 1, false), 3.0},
        {"sway general, no span counts as one", true, Switches(false, 0.0, 0, 1, false), 1.5},
        {"sway general, 3 spans, e 2 m 1: doubled", true, Switches(true, 3.0, 2, 1, false), 4.5},
        {"sway general, 3 spans, e 2 m 0", true, Switches(true, 3.0, 2, 0, false), 2.25},
        {"sway general, 3 spans, e 0 m 0: doubled", true, Switches(true, 3.0, 0, 0, false), 4.5},
        {"sway general, 3 spans, e 1 m 1", true, Switches(true, 3.0, 1, 1, false), 2.25},
        {"sway supported, one span", true, Switches(false, 1.0, 0, 1, true), 3.0},
        {"sway supported, 3 spans", true, Switches(false, 3.0, 2, 1, true), 2.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(EndStiffnessRatio(false, 6.0, 2.0, c.s, c.sway), c.r);
    }
}

// A fixed end is 50; no column stiffness gives 50 with beams and 0 without; the ratio is cut
// at 50 and a negative or NaN one is 0.
TEST(SteelruEndRatio, FixedEndNoColumnAndCaps)
{
    const WalkSwitches oneFrame = Switches(true, 1.0, 0, 0, false);
    const WalkSwitches doubling = Switches(true, 3.0, 0, 0, false);
    const struct {
        const char* what;
        bool fixed;
        double beams, columns;
        const WalkSwitches& s;
        bool sway;
        double r;
    } cases[] = {
        {"fixed", true, 0.0, 0.0, oneFrame, false, 50.0},
        {"fixed, sway", true, 6.0, 2.0, doubling, true, 50.0},
        {"no column, beams", false, 2.0, 0.0, oneFrame, false, 50.0},
        {"negative column, beams", false, 2.0, -1.0, oneFrame, false, 50.0},
        {"no column, no beams", false, 0.0, 0.0, oneFrame, false, 0.0},
        {"no column, negative beams", false, -2.0, 0.0, oneFrame, false, 0.0},
        {"100 cut to 50", false, 200.0, 2.0, oneFrame, false, 50.0},
        {"just at the cap", false, 100.0, 2.0, oneFrame, false, 50.0},
        // 30·3/4 = 22.5, doubled 45; 40·3/4 = 30, doubled 60: cut
        {"sway, doubled under the cap", false, 60.0, 2.0, doubling, true, 45.0},
        {"sway, doubled over the cap", false, 80.0, 2.0, doubling, true, 50.0},
        {"negative", false, -6.0, 2.0, oneFrame, false, 0.0},
        {"NaN beams", false, kNaN, 2.0, oneFrame, false, 0.0},
        {"NaN columns, beams", false, 2.0, kNaN, oneFrame, false, 50.0},
        {"infinite beams", false, kInf, 2.0, oneFrame, false, 50.0},
        {"both infinite", false, kInf, kInf, oneFrame, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EndStiffnessRatio(c.fixed, c.beams, c.columns, c.s, c.sway), c.r);
    }
}

}  // namespace
}  // namespace column_formulas_test
