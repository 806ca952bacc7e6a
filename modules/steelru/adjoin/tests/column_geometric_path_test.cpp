// The geometric path: the host's model of the members adjoining the column's ends, through the
// computation the module creates.
//
// The column runs from (0, 0) to (0, 4) with I = 8e-5 and E = 2e11: c = I/L = 2e-5. A beam of
// I = 1.2e-4 and 6 long pinned at its far end adds 1.2e-4/6 = 2e-5 (far-end factor 1.0).
// B(n, p) is the braced formula sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "modules/steelru/adjoin/snip_adjoin.h"

namespace column_geometric_path_test {
namespace {

using adjointest::ChainEnd;
using codefw::AdjoinChain;
using codefw::AdjoinData;

constexpr int kPinned = 1;
constexpr int kFixed = 2;

const AdjoinChain kTopBeam{ChainEnd(6.0, 4.0, 1.2e-4, 1, 1, 0)};
const AdjoinChain kBottomBeam{ChainEnd(6.0, 0.0, 1.2e-4, 1, 1, 0)};
const AdjoinChain kColumnAbove{ChainEnd(0.0, 8.0, 8e-5, 1, 1, 0)};  // I/L = 2e-5

double Factor(const AdjoinData& data, int sway)
{
    auto c = steelru::CreateAdjoinService();
    c->input = {0, 14, 4.0, sway};
    c->AttachAdjoinData() = data;
    return c->ComputeBucklingFactor();
}

AdjoinData Supported(int startSupport, int endSupport)
{
    AdjoinData d = adjointest::UprightColumn();
    d.startSupport = startSupport;
    d.endSupport = endSupport;
    return d;
}

// Neither end has members: the factor of the two supports.
TEST(SteelruGeometricPath, EndsHeldBySupportsAlone)
{
    const struct {
        const char* what;
        int start, end;
        double braced, sway;
    } cases[] = {
        {"both fixed", kFixed, kFixed, 0.5, 1.0},
        {"pinned and fixed", kPinned, kFixed, 0.7, 2.0},
        {"fixed and pinned", kFixed, kPinned, 0.7, 2.0},
        {"both pinned", kPinned, kPinned, 1.0, 100.0},
        {"nothing at either end", 0, 0, 100.0, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Factor(Supported(c.start, c.end), 0), c.braced);
        EXPECT_EQ(Factor(Supported(c.start, c.end), 1), c.sway);
    }
}

// A column hinged at its top to a fixed bottom: the hinge is a pinned end whatever adjoins it.
TEST(SteelruGeometricPath, HingedEndIsPinned)
{
    AdjoinData d = Supported(kFixed, 0);
    d.endRelease = 1;
    d.endMembers = {kTopBeam};
    EXPECT_EQ(Factor(d, 0), 0.7);
    EXPECT_EQ(Factor(d, 1), 2.0);
}

// Fixed bottom, one beam at the top: the bottom is held by its support alone (F = 1, e = 0).
// Top: r = 2e-5 / 2e-5 = 1 (braced, one frame: as it is; sway, one span: as it is).
// Braced: B(1, 50) = sqrt(33.46 / 83.93); sway, fixed far end: sqrt(1.56 / 1.14); with three
// spans, sway: r = 1·3/4, sqrt(1.31 / 0.89). A beam of half the column's modulus counts half:
// r = 0.5, B(0.5, 50) = sqrt(28.73 / 65.715).
TEST(SteelruGeometricPath, FixedBottomBeamAtTheTop)
{
    AdjoinData d = Supported(kFixed, 0);
    d.endMembers = {kTopBeam};
    EXPECT_NEAR(Factor(d, 0), 0.6313997, 1e-7);
    EXPECT_NEAR(Factor(d, 1), 1.1697953, 1e-7);
    d.spans = 3;
    EXPECT_NEAR(Factor(d, 0), 0.6313997, 1e-7);
    EXPECT_NEAR(Factor(d, 1), 1.2132230, 1e-7);

    AdjoinData soft = Supported(kFixed, 0);
    soft.endMembers = {AdjoinChain{ChainEnd(6.0, 4.0, 1.2e-4, 1, 1, 0, 1e11)}};
    EXPECT_NEAR(Factor(soft, 0), 0.6612041, 1e-7);
}

// Beams at both ends and the column continuing above (F = 0, e = 2, one span).
// Bottom (marker 0): 2e-5 / 2e-5 = 1; braced kept, sway halved (e 2, m 0) to 0.5.
// Top (marker 1): 2e-5 / (2e-5 + 2e-5) = 0.5; the column above takes the frame off and makes
// e = 1: halved to 0.25 in both frames.
// Braced: B(0.25, 1) = sqrt(1.62 / 2.34); sway, n = 0.25 > 0.2:
// sqrt(0.53)·1.13 / sqrt(0.25·0.5·1.4 + 0.025).
TEST(SteelruGeometricPath, FrameWithBeamsAtBothEnds)
{
    AdjoinData d = adjointest::UprightColumn();
    d.startMembers = {kBottomBeam};
    d.endMembers = {kTopBeam, kColumnAbove};
    EXPECT_NEAR(Factor(d, 0), 0.8320503, 1e-7);
    EXPECT_NEAR(Factor(d, 1), 1.8395067, 1e-7);
}

// A member at 45 degrees from the top to (3, 7), pinned there: L = 3 sqrt(2), sin = cos =
// sqrt(2)/2, L' = L sin cos / (sin + cos) = 1.5; it adds I/(L' cos) = 1.2e-4/1.06066 =
// 1.131371e-4 as a column and as much as a beam: r = 1.131371e-4 / 1.331371e-4 = 0.849779.
// Fixed bottom, braced: B(0.849779, 50).
TEST(SteelruGeometricPath, InclinedMember)
{
    AdjoinData d = Supported(kFixed, 0);
    d.endMembers = {AdjoinChain{ChainEnd(3.0, 7.0, 1.2e-4, 1, 1, 0)}};
    EXPECT_NEAR(Factor(d, 0), 0.6390308, 1e-7);
}

// Degenerate ends: a beam with a free far end adds nothing (far-end factor 0), so the top
// fails and reads as pinned beside the fixed bottom (0.7 / 2.0); nodes at one point give 100;
// a column without stiffness, and stiffnesses or coordinates that are not numbers, are made up
// and give no factor.
TEST(SteelruGeometricPath, DegenerateEnds)
{
    AdjoinData cantilever = Supported(kFixed, 0);
    cantilever.endMembers = {AdjoinChain{ChainEnd(6.0, 4.0, 1.2e-4, 0, 0, 0)}};
    EXPECT_EQ(Factor(cantilever, 0), 0.7);
    EXPECT_EQ(Factor(cantilever, 1), 2.0);

    AdjoinData weightless = Supported(kFixed, 0);
    weightless.stiffness = 0.0;
    weightless.endMembers = {kTopBeam};
    EXPECT_TRUE(std::isnan(Factor(weightless, 0)));

    AdjoinData point = Supported(kFixed, kFixed);
    point.endY = 0.0;
    EXPECT_EQ(Factor(point, 0), 100.0);

    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (double bad : {kNaN, kInf, -kInf, -1.0}) {
        SCOPED_TRACE(bad);
        AdjoinData d = adjointest::UprightColumn();
        d.startMembers = {kBottomBeam};
        d.endMembers = {AdjoinChain{ChainEnd(6.0, 4.0, bad, 1, 1, 0)}, kColumnAbove};
        for (int sway : {0, 1}) EXPECT_TRUE(std::isnan(Factor(d, sway)));
        d.endMembers = {kTopBeam, kColumnAbove};
        d.stiffness = bad;
        for (int sway : {0, 1}) EXPECT_TRUE(std::isnan(Factor(d, sway)));
        d.stiffness = 8e-5;
        d.endX = bad;
        // -1 is a place like any other.
        for (int sway : {0, 1}) EXPECT_EQ(std::isnan(Factor(d, sway)), !std::isfinite(bad));
    }
}

}  // namespace
}  // namespace column_geometric_path_test
