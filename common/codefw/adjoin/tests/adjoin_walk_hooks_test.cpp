// A module's own walk on the shared one: its stiffness of each element, the switches it sets
// while walking and its adjustment of the end ratios, by a made-up module.
//
// The made-up module weighs every far end but a free one 1.0 and an adjoining column I/L (as
// adjoin_formulas_test.cpp), scales each element's second moment by its length over 4 m, starts
// with three spans, clears the frame switch when a member continues the column, and at the
// second end of an unframed column takes r·k/(k + 1) of each computed ratio. Its factor is the
// braced frame formula mu = sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)).
// The member is a column from (0, 0) to (0, 4) with I = 8e-5: kc = 2e-5.
#include <gtest/gtest.h>

#include <cmath>

#include "common/codefw/adjoin/adjoin_formulas.h"
#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_frame_formulas.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace adjoin_walk_hooks_test {
namespace {

using adjointest::ChainEnd;
using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;
using codefw::ADJOIN_Service;
using codefw::EndFixity;
using codefw::EndState;
using codefw::MemberEnd;
using codefw::MemberFrame;
using codefw::WalkSwitches;

using adjointest::BracedFormula;
using adjointest::kFrameFormulas;

class FrameService : public ADJOIN_Service {
public:
    FrameService() : ADJOIN_Service(adjointest::kTableFrom5, kFrameFormulas) {}
    double FactorFromEnds(MemberEnd start, MemberEnd end, const WalkSwitches&) const override
    {
        return BracedFormula(start.ratio, end.ratio);
    }
};

class SpanService : public FrameService {
public:
    WalkSwitches StartSwitches(const AdjoinData&) const override { return {.spans = 3.0}; }
    double SegmentInertia(const AdjoinElement& e, double length, const MemberFrame&) const override
    {
        return e.inertia * length / 4.0;
    }
    void OnParallelMember(WalkSwitches& switches) const override { switches.frame = false; }
    double AdjustEndRatio(double ratio, const WalkSwitches& s) const override
    {
        if (s.frame || s.endMarker != 1) return ratio;
        return ratio * s.spans / (s.spans + 1.0);
    }
};

const AdjoinChain kPinnedBeam{ChainEnd(6.0, 4.0, 1.2e-4, 1, 1, 0)};  // 6 m, I/L = 2e-5 unscaled
const AdjoinChain kColumnAbove{ChainEnd(0.0, 8.0, 8e-5, 1, 1, 1)};   // 4 m, I/L = 2e-5

// The top end, (0, 4). Scaled, the beam is 1.2e-4·6/4 / 6 = 3e-5 and the column above
// 8e-5·4/4 / 4 = 2e-5:
// beam alone: 3e-5 / kc 2e-5 = 1.5 (no member continues the column: nothing adjusted);
// beam and column, first end: 3e-5 / (2e-5 + 2e-5) = 0.75;
// beam and column, second end with three spans: 0.75·3/4 = 0.5625;
// the same walk without hooks: 2e-5 / 4e-5 = 0.5.
TEST(AdjoinWalkHooks, EachHookMovesTheEndRatio)
{
    const MemberFrame member{{0.0, 4.0}, 2e-5, 2e11};
    const struct {
        const char* name;
        bool hooked;
        std::vector<AdjoinChain> members;
        int endMarker;
        double ratio;
        bool frameAfter;
    } cases[] = {
        {"beam alone", true, {kPinnedBeam}, 1, 1.5, true},
        {"first end", true, {kPinnedBeam, kColumnAbove}, 0, 0.75, false},
        {"second end", true, {kPinnedBeam, kColumnAbove}, 1, 0.5625, false},
        {"no hooks", false, {kPinnedBeam, kColumnAbove}, 1, 0.5, true},
    };
    const SpanService hooked;
    const FrameService plain;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WalkSwitches switches{.spans = 3.0, .endMarker = c.endMarker};
        const ADJOIN_Service& s = c.hooked ? static_cast<const ADJOIN_Service&>(hooked) : plain;
        const codefw::EndRatio r = s.EndStiffnessRatio(c.members, 0, 0, {0.0, 4.0}, member, switches);
        EXPECT_TRUE(r.success);
        EXPECT_NEAR(r.ratio, c.ratio, 1e-12);
        EXPECT_EQ(switches.frame, c.frameAfter);
    }
}

// The whole geometric path: the bottom fixed (n = 50), the top p = 0.5625 with the hooks, from
// the three spans the computation starts with:
// sqrt((1 + 0.46·50.5625 + 0.18·28.125) / (1 + 0.93·50.5625 + 0.71·28.125))
// = sqrt(29.32125 / 67.991875) = 0.6566935; without hooks p = 0.5: 0.6612041.
TEST(AdjoinWalkHooks, GeometricPathStartsWithTheModulesSwitches)
{
    AdjoinData d = adjointest::UprightColumn();
    d.startSupport = 2;
    d.endMembers = {kPinnedBeam, kColumnAbove};
    EXPECT_NEAR(SpanService().GeometricBucklingFactor(d), 0.6566935, 1e-7);
    EXPECT_NEAR(FrameService().GeometricBucklingFactor(d), 0.6612041, 1e-7);
}

// A module's own end ratio in place of beams over columns, and the ends as its factor sees them.
class EndsService : public FrameService {
public:
    using ADJOIN_Service::RatioFromSums;
    double RatioFromSums(double, double, EndFixity fixity, const WalkSwitches&) const override
    {
        return fixity == EndFixity::Computed ? 7.0 : -1.0;
    }
    double FactorFromEnds(MemberEnd start, MemberEnd end, const WalkSwitches&) const override
    {
        seen[0] = start;
        seen[1] = end;
        return 0.0;
    }
    mutable MemberEnd seen[2];
};

// Pinned bottom with a beam (computed, by the module's ratio), fixed top without members (the
// formulas' fixed ratio 50): each end carries its node's support code.
TEST(AdjoinWalkHooks, FactorSeesTheModulesRatiosAndTheSupports)
{
    AdjoinData d = adjointest::UprightColumn();
    d.startSupport = 1;
    d.endSupport = 2;
    d.startMembers = {AdjoinChain{ChainEnd(6.0, 0.0, 1.2e-4, 1, 1, 0)}};
    const EndsService s;
    EXPECT_EQ(s.GeometricBucklingFactor(d), 0.0);
    EXPECT_EQ(s.seen[0].state, EndState::Computed);
    EXPECT_EQ(s.seen[0].ratio, 7.0);
    EXPECT_EQ(s.seen[0].support, 1);
    EXPECT_EQ(s.seen[1].state, EndState::Fixed);
    EXPECT_EQ(s.seen[1].ratio, 50.0);
    EXPECT_EQ(s.seen[1].support, 2);
}

// The fixed factors a module's own factor may fall back on, by the two end states.
TEST(AdjoinWalkHooks, FixedEndsFactor)
{
    const struct {
        EndState start, end;
        double braced, sway;
    } cases[] = {
        {EndState::Fixed, EndState::Fixed, 0.5, 1.0},
        {EndState::Pinned, EndState::Fixed, 0.7, 2.0},
        {EndState::Fixed, EndState::Failed, 0.7, 2.0},
        {EndState::Pinned, EndState::Pinned, 1.0, 100.0},
        {EndState::Failed, EndState::Failed, 100.0, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start) * 10 + static_cast<int>(c.end));
        EXPECT_EQ(ADJOIN_Service::FixedEndsFactor({c.start}, {c.end}, false), c.braced);
        EXPECT_EQ(ADJOIN_Service::FixedEndsFactor({c.start}, {c.end}, true), c.sway);
    }
}

}  // namespace
}  // namespace adjoin_walk_hooks_test
