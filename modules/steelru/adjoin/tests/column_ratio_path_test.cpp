// The ratio path: the column and the six items of the block, the axis options and the buckling
// type, through the computation the module creates.
//
// The column: length 4, second moment 8 about the axis: c = 2. Items (length, second moment):
// start beams (6, 12) and (3, 3), s1 + s2 = 2 + 1 = 3; start column (4, 4), s3 = 1; end beam
// (5, 10), s4 = 2, no second end beam; end column (2, 2), s6 = 1. Before the frame's
// adjustments n = 3/(2 + 1) = 1 and p = 2/(2 + 1) = 2/3.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "modules/steelru/adjoin/snip_adjoin.h"

namespace column_ratio_path_test {
namespace {

void SetItem(codefw::BuckAxisBlock& block, int item, double length, double inertia)
{
    block.itemValue1[static_cast<std::size_t>(item - 1)] = length;
    block.itemValue2[static_cast<std::size_t>(item - 1)] = inertia;
}

std::unique_ptr<codefw::AdjoinComputation> Column(int axis, SHORT type, int sway)
{
    auto c = steelru::CreateAdjoinService();
    c->memberLength = 4.0;
    c->stiffnessY = axis == 0 ? 8.0 : 80.0;
    c->stiffnessZ = axis == 1 ? 8.0 : 80.0;
    c->input = {axis, type, 4.0, sway};
    SetItem(c->block, 1, 6.0, 12.0);
    SetItem(c->block, 2, 3.0, 3.0);
    SetItem(c->block, 3, 4.0, 4.0);
    SetItem(c->block, 4, 5.0, 10.0);
    SetItem(c->block, 6, 2.0, 2.0);
    return c;
}

// B(n, p) = sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)); S(n, p) the
// general sway formula for n > 0.2: sqrt(n + 0.28)(p + 0.63) / sqrt(n p (p + 0.9) + 0.1 n).
TEST(SteelruRatioPath, TypesAndFramesWorkedByHand)
{
    const struct {
        const char* what;
        int axis;
        SHORT type;
        int sway;
        codefw::AxisOptions options;
        double mu;
    } cases[] = {
        // B(1, 2/3) = sqrt(1.886667 / 3.023333)
        {"type 10, braced", 0, 10, 0, {1, 1, 1}, 0.7899590},
        {"type 10, braced, about z", 1, 10, 0, {1, 1, 1}, 0.7899590},
        // type 8 pins the far end: B(1, 0) = sqrt(1.46 / 1.93)
        {"type 8, braced", 0, 8, 0, {1, 1, 1}, 0.8697567},
        // type 9 fixes it: B(1, 50) = sqrt(33.46 / 83.93)
        {"type 9, braced", 0, 9, 0, {1, 1, 1}, 0.6313997},
        // sway, supported far end (F = 1): 2 sqrt(1 + 0.38/1); sqrt(1.56 / 1.14)
        {"type 8, sway", 0, 8, 1, {1, 1, 1}, 2.3494680},
        {"type 9, sway", 0, 9, 1, {1, 1, 1}, 1.1697953},
        // F = 0, one span, e = 0: n at marker 1 halved to 0.5, p at marker 0 stays 2/3:
        // S(0.5, 2/3) = sqrt(0.78)·1.296667 / sqrt(0.522222 + 0.05)
        {"type 10, sway", 0, 10, 1, {1, 1, 1}, 1.5138864},
        // frame kind 2, 3 spans, end code 3 (e = 2): n = 1·3/4 doubled at marker 1 = 1.5,
        // p = 2/3·3/4 = 0.5: S(1.5, 0.5) = sqrt(1.78)·1.13 / sqrt(1.05 + 0.15)
        {"type 10, sway, 3 spans, e 2", 0, 10, 1, {2, 3, 3}, 1.3762516},
        // frame kind 2 (N = 0), end code 2 (e = 1): both halved, B(0.5, 1/3)
        {"type 10, braced, separate frame, e 1", 0, 10, 0, {2, 1, 2}, 0.8639901},
        // another type of the list (from the model, here without one): both ends from the
        // items with F = 1: braced as type 10, sway the supported formula of no type
        {"type 14 without a model, braced", 0, 14, 0, {1, 1, 1}, 0.7899590},
        {"type 14 without a model, sway", 0, 14, 1, {1, 1, 1}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto column = Column(c.axis, c.type, c.sway);
        column->axisOptions = c.options;
        EXPECT_NEAR(column->ComputeBucklingFactor(), c.mu, 1e-7);
    }
}

// Nothing restrains the column (4 long, I = 8e-5, no item): n = p = 0 gives 100 in every frame;
// a type that fixes the far end still gives a braced factor, B(0, 50) = sqrt(24/47.5), and in a
// sway frame the fixed far end's sqrt((0 + 0.56)/(0 + 0.14)) = 2. A column of no length or no
// second moment is made up and gives no factor.
TEST(SteelruRatioPath, EmptyItemsAndNoStiffness)
{
    const struct {
        const char* what;
        SHORT type;
        int sway;
        double mu;
    } cases[] = {
        {"type 10, braced", 10, 0, 100.0},
        {"type 10, sway", 10, 1, 100.0},
        {"type 8, sway", 8, 1, 100.0},
        {"type 9, braced", 9, 0, 0.7108187},
        {"type 9, sway", 9, 1, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto column = steelru::CreateAdjoinService();
        column->input = {0, c.type, 0.0, c.sway};
        EXPECT_TRUE(std::isnan(column->ComputeBucklingFactor()));
        column->memberLength = 4.0;
        EXPECT_TRUE(std::isnan(column->ComputeBucklingFactor()));
        column->stiffnessY = 8e-5;
        EXPECT_NEAR(column->ComputeBucklingFactor(), c.mu, 1e-7);
    }
}

// A value counts only above 1e-7: a column 4 long with I = 1e-8 has no stiffness of its own,
// so n = 3/1 = 3 and p = 2/1 = 2: B(3, 2) = sqrt(4.38 / 9.91).
// Beams alone at an end (items with no column) give 50: B(50, 50).
TEST(SteelruRatioPath, ValuesAtTheTolerance)
{
    auto column = Column(0, 10, 0);
    column->stiffnessY = 1e-8;
    EXPECT_NEAR(column->ComputeBucklingFactor(), 0.6648141, 1e-7);

    SetItem(column->block, 3, 0.0, 0.0);
    SetItem(column->block, 6, 4.0, 1e-8);
    EXPECT_NEAR(column->ComputeBucklingFactor(), 0.5156720, 1e-7);
    // At or below 1e-12 the column is made up.
    column->stiffnessY = 1e-12;
    EXPECT_TRUE(std::isnan(column->ComputeBucklingFactor()));
}

}  // namespace
}  // namespace column_ratio_path_test
