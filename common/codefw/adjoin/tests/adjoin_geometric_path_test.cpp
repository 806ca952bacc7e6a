// Geometric path: the state and ratio of each end of the member from the host's model, the
// fixed factors when neither end has a computed ratio, and the chart otherwise.
//
// The member is a column from (0, 0) to (0, 4) with I = 8e-5 and E = 2e11: kc = 2e-5.
// A beam to (6, 0) level with a node, I = 1.2e-4, pinned at its far end: 3·1.2e-4/6 = 6e-5.
// A column below the start node to (0, -4), I = 8e-5, fixed: 4·8e-5/4 = 8e-5.
#include <gtest/gtest.h>

#include <vector>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace {

using adjointest::ChainEnd;
using adjointest::UprightColumn;
using codefw::ADJOIN_Service;
using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;
using codefw::EndFixity;
using codefw::EndRatio;
using codefw::MemberFrame;

constexpr double kGeometricE = 2e11;
constexpr double kGeometricTight = 1e-9;

// A pinned beam from the node at height y.
AdjoinChain Beam(double y)
{
    return {ChainEnd(6.0, y, 1.2e-4, 1, 1, 0)};
}

const AdjoinChain kColumnBelow{ChainEnd(0.0, -4.0, 8e-5, 1, 1, 1)};

double PathFactor(const AdjoinData& d, int sway)
{
    ADJOIN_Service s(adjointest::kTableFrom5);
    s.input.bucklingType = 13;
    s.input.sway = sway;
    return s.GeometricBucklingFactor(d);
}

struct EndsCase {
    const char* name;
    int startRelease, startSupport;
    int endRelease, endSupport;
    double braced, sway;
};

// Neither end computed: the factor by the sum of the end states (pinned 1, fixed 2, failed -1).
TEST(AdjoinGeometricPath, FixedFactorsWhenNoEndIsComputed)
{
    const EndsCase cases[] = {
        {"both hinged", 1, 0, 1, 0, 1.0, 100.0},
        {"hinged and fixed", 1, 0, 0, 2, 0.7, 2.0},
        {"fixed and hinged", 0, 2, 1, 0, 0.7, 2.0},
        {"both fixed", 0, 2, 0, 2, 0.5, 1.0},
        {"both pinned supports", 0, 1, 0, 3, 1.0, 100.0},
        {"pinned support and fixed", 0, 1, 0, 2, 0.7, 2.0},
        // A hinge overrides a fixed support: hinged (1) and fixed (2).
        {"hinged on a fixed support", 1, 2, 0, 2, 0.7, 2.0},
        // An end with neither members nor support fails (-1): it reads like a pinned one...
        {"failed and hinged", 0, 0, 1, 0, 1.0, 100.0},
        {"failed and fixed", 0, 0, 0, 2, 0.7, 2.0},
        // ...except when both fail: sum -2 is not in the table.
        {"both failed", 0, 0, 0, 0, 100.0, 100.0},
    };
    for (const EndsCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdjoinData d = UprightColumn();
        d.startRelease = c.startRelease;
        d.startSupport = c.startSupport;
        d.endRelease = c.endRelease;
        d.endSupport = c.endSupport;
        EXPECT_EQ(PathFactor(d, 0), c.braced);
        EXPECT_EQ(PathFactor(d, 1), c.sway);
    }
}

// A hinged end stays pinned whatever adjoins it: a beam at the top does not count.
TEST(AdjoinGeometricPath, HingedEndIgnoresItsMembers)
{
    AdjoinData d = UprightColumn();
    d.startRelease = 1;
    d.endRelease = 1;
    d.endMembers.push_back(Beam(4.0));
    EXPECT_EQ(PathFactor(d, 0), 1.0);
    EXPECT_EQ(PathFactor(d, 1), 100.0);
}

// A fixed support keeps the end fixed whatever adjoins it: the end's beam is summed and
// dropped. Both fixed: 0.5 and 1.0.
TEST(AdjoinGeometricPath, FixedSupportOverridesItsMembers)
{
    AdjoinData d = UprightColumn();
    d.startSupport = 2;
    d.endSupport = 2;
    d.endMembers.push_back(Beam(4.0));
    EXPECT_EQ(PathFactor(d, 0), 0.5);
    EXPECT_EQ(PathFactor(d, 1), 1.0);
}

// The top end with its beam: rEnd = 6e-5 / 2e-5 = 3. The bottom end decides the chart.
TEST(AdjoinGeometricPath, OneComputedEnd)
{
    struct OneEndCase {
        const char* name;
        int startRelease, startSupport;
        double braced, sway;
    };
    const OneEndCase cases[] = {
        // Fixed bottom: ChartBraced(1000, 3): rows 2 and 5 at column 1000: 0.63, 0.58 (+1e-9);
        // 0.58 + 2·0.05/3 = 0.6133333. Sway: ChartSwayFixed(0, 3): 1.379991, 1.189994;
        // 1.189994 + 2·0.189997/3 = 1.3166587.
        {"fixed bottom", 0, 2, 0.6133333344, 1.3166586667},
        // Hinged bottom: ChartBraced(0, 3): 0.869994, 0.799995; + 2·0.069999/3 = 0.846661.
        // Sway: ChartSwayPinned(0, 3): 2.899925, 2.399952; + 2·0.499973/3 = 2.7332673.
        {"hinged bottom", 1, 0, 0.846661, 2.7332673333},
        // Pinned support without members: as hinged.
        {"pinned bottom", 0, 1, 0.846661, 2.7332673333},
        // Bottom with nothing: failed, ratio 0. Braced as hinged; sway on the general chart:
        // ChartSwayGeneral(0, 3): 2.899918, 2.39994; + 2·0.499978/3 = 2.7332587.
        {"failed bottom", 0, 0, 0.846661, 2.7332586667},
    };
    for (const OneEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdjoinData d = UprightColumn();
        d.startRelease = c.startRelease;
        d.startSupport = c.startSupport;
        d.endMembers.push_back(Beam(4.0));
        EXPECT_NEAR(PathFactor(d, 0), c.braced, kGeometricTight);
        EXPECT_NEAR(PathFactor(d, 1), c.sway, kGeometricTight);
    }
}

// The computed end may be either: the same frame upside down, start at the top with the beam
// and end fixed at the bottom: ChartBraced(3, 1000): rows 10 and 1000 at column 3: 0.65, 0.61;
// 0.61 + 0.001·0.04/990 = 0.61000004. Sway: ChartSwayFixed(0, 3) as before.
TEST(AdjoinGeometricPath, StartAndEndKeepTheirPlaceOnTheBracedChart)
{
    AdjoinData d = UprightColumn();
    d.startY = 4.0;
    d.endY = 0.0;
    d.startMembers.push_back(Beam(4.0));
    d.endSupport = 2;
    EXPECT_NEAR(PathFactor(d, 0), 0.61000004, kGeometricTight);
    EXPECT_NEAR(PathFactor(d, 1), 1.3166586667, kGeometricTight);
}

// Both ends computed. Bottom: beam and column below: 6e-5 / (8e-5 + 2e-5) = 0.6; top: 3.
// ChartBraced(0.6, 3): rows 2 and 5 at 0.6: 0.834, 0.77; + 2·0.064/3 = 0.8126667.
// ChartSwayGeneral(0.6, 3): 2.408, 2.04; + 2·0.368/3 = 2.2853333.
TEST(AdjoinGeometricPath, BothEndsComputed)
{
    AdjoinData d = UprightColumn();
    d.startMembers = {Beam(0.0), kColumnBelow};
    d.endMembers = {Beam(4.0)};
    EXPECT_NEAR(PathFactor(d, 0), 0.8126666667, kGeometricTight);
    EXPECT_NEAR(PathFactor(d, 1), 2.2853333333, kGeometricTight);
    // The member's stiffness moves both ratios: I = 1.6e-4, kc = 4e-5: bottom 6e-5 / 1.2e-4 =
    // 0.5, top 1.5. ChartBraced(0.5, 1.5): rows 1 and 2 at 0.5: 0.885, 0.84; 0.84 + 0.5·0.045
    // = 0.8625.
    d.stiffness = 1.6e-4;
    EXPECT_NEAR(PathFactor(d, 0), 0.8625, kGeometricTight);
}

// Both nodes at one point: no direction, no length; the factor of an unresolved member.
TEST(AdjoinGeometricPath, MemberOfNoLength)
{
    AdjoinData d = UprightColumn();
    d.endY = 0.0;
    d.startSupport = 2;
    d.endSupport = 2;
    EXPECT_EQ(PathFactor(d, 0), 100.0);
    EXPECT_EQ(PathFactor(d, 1), 100.0);
}

struct RatioCase {
    const char* name;
    std::vector<AdjoinChain> members;
    int release;
    int support;
    bool success;
    double ratio;
};

TEST(AdjoinGeometricPath, EndStiffnessRatio)
{
    AdjoinChain released = Beam(0.0);
    released.front().startRelease = 1;
    AdjoinChain negative = Beam(0.0);
    negative.front().inertia = -1.2e-4;
    const RatioCase cases[] = {
        {"hinged", {Beam(0.0)}, 1, 0, true, 0.0},
        {"nothing", {}, 0, 0, false, 0.0},
        {"pinned support", {}, 0, 1, true, 0.0},
        {"other support code", {}, 0, 7, true, 0.0},
        {"fixed support", {}, 0, 2, true, 1000.0},
        {"fixed support with a beam", {Beam(0.0)}, 0, 2, true, 1000.0},
        // 6e-5 / 2e-5
        {"beam", {Beam(0.0)}, 0, 0, true, 3.0},
        // a pinned support does not pin an end that has members
        {"beam on a pinned support", {Beam(0.0)}, 0, 1, true, 3.0},
        // 6e-5 / (8e-5 + 2e-5)
        {"beam and column", {Beam(0.0), kColumnBelow}, 0, 0, true, 0.6},
        // two beams: 1.2e-4 / 2e-5
        {"two beams", {Beam(0.0), Beam(0.0)}, 0, 0, true, 6.0},
        // a column alone: 0 / 1e-4
        {"column", {kColumnBelow}, 0, 0, true, 0.0},
        {"members that add nothing", {released}, 0, 0, false, 0.0},
        {"members that add nothing, pinned support", {released}, 0, 1, false, 0.0},
        {"members that add nothing, fixed support", {released}, 0, 2, true, 1000.0},
        {"negative beam", {negative}, 0, 0, false, 0.0},
        {"negative beam with a column", {negative, kColumnBelow}, 0, 0, false, 0.0},
    };
    const ADJOIN_Service s(adjointest::kTableFrom5);
    const MemberFrame member{{0.0, 4.0}, 2e-5, kGeometricE};
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EndRatio r = s.EndStiffnessRatio(c.members, c.release, c.support, {0.0, 0.0}, member);
        EXPECT_EQ(r.success, c.success);
        if (c.success) {
            EXPECT_NEAR(r.ratio, c.ratio, 1e-12);
        }
    }
}

// Without own stiffness and without columns the sum of columns is 0: the ratio is 0.
TEST(AdjoinGeometricPath, EndWithoutColumnStiffnessReadsAsPinned)
{
    const ADJOIN_Service s(adjointest::kTableFrom5);
    const MemberFrame member{{0.0, 4.0}, 0.0, kGeometricE};
    const EndRatio r = s.EndStiffnessRatio({Beam(0.0)}, 0, 0, {0.0, 0.0}, member);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.ratio, 0.0);
}

TEST(AdjoinGeometricPath, RatioFromSums)
{
    const ADJOIN_Service s(adjointest::kTableFrom5);
    EXPECT_DOUBLE_EQ(s.RatioFromSums(6.0, 2.0, EndFixity::Computed), 3.0);
    EXPECT_EQ(s.RatioFromSums(6.0, 0.0, EndFixity::Computed), 0.0);
    EXPECT_EQ(s.RatioFromSums(6.0, 1e-12, EndFixity::Computed), 0.0);
    EXPECT_DOUBLE_EQ(s.RatioFromSums(6e-12, 2e-12, EndFixity::Computed), 3.0);
    EXPECT_EQ(s.RatioFromSums(6.0, 2.0, EndFixity::Pinned), 0.0);
    EXPECT_EQ(s.RatioFromSums(6.0, 2.0, EndFixity::Fixed), 1000.0);
    EXPECT_EQ(s.RatioFromSums(0.0, 0.0, EndFixity::Fixed), 1000.0);
}

}  // namespace
