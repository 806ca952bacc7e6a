// A module's own formulas on the shared walk: its restraint table, column factor, fixed-end
// ratio and cap, and its factor from the two end ratios in place of the charts.
//
// The made-up module weighs every far end but a free one 1.0, an adjoining column I/L, a fixed
// end 50 and caps the ratios at 50; its factor is the braced frame formula
// mu = sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)).
// The member is a column from (0, 0) to (0, 4) with I = 8e-5: kc = 2e-5.
#include <gtest/gtest.h>

#include <cmath>

#include "common/codefw/adjoin/adjoin_formulas.h"
#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_frame_formulas.h"
#include "common/codefw/testing/adjoin_frames.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace adjoin_formulas_test {
namespace {

using adjointest::ChainEnd;
using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;
using codefw::AdjoinFormulas;
using codefw::ADJOIN_Service;
using codefw::MemberEnd;

using adjointest::BracedFormula;
using adjointest::kFrameFormulas;

class FrameFormulaService : public ADJOIN_Service {
public:
    FrameFormulaService() : ADJOIN_Service(adjointest::kTableFrom5, kFrameFormulas) {}
    double RatioPathFactor() const override { return BracedFormula(0.0, Formulas().fixedRatio); }
    double FactorFromEnds(MemberEnd start, MemberEnd end, const codefw::WalkSwitches&) const override
    {
        return BracedFormula(start.ratio, end.ratio);
    }
};

constexpr double kModulus = 2e11;

// Fixed by its support at the bottom; at the top what the case puts there.
AdjoinData Column(std::vector<AdjoinChain> top, int topRelease = 0)
{
    AdjoinData d = adjointest::UprightColumn();
    d.startSupport = 2;
    d.endRelease = topRelease;
    d.endMembers = std::move(top);
    return d;
}

const AdjoinChain kPinnedBeam{ChainEnd(6.0, 4.0, 1.2e-4, 1, 1, 0)};    // I/L = 2e-5
const AdjoinChain kStiffBeam{ChainEnd(6.0, 4.0, 1.2e-1, 1, 1, 0)};     // I/L = 2e-2
const AdjoinChain kColumnAbove{ChainEnd(0.0, 8.0, 8e-5, 1, 1, 1)};     // I/L = 2e-5

TEST(AdjoinFormulas, RestraintByTheModulesTable)
{
    const struct {
        SHORT code;
        int sway;
        double chart;
        double frame;
    } cases[] = {{0, 0, 0.0, 0.0}, {1, 0, 3.0, 1.0}, {2, 1, 4.0, 1.0}, {4, 0, 2.0, 1.0},
                 {4, 1, 6.0, 1.0}, {3, 0, 1.0, 1.0}, {-1, 1, 1.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " sway " << c.sway);
        EXPECT_EQ(codefw::RestraintFactor(codefw::kChartFormulas, c.code, c.sway != 0), c.chart);
        EXPECT_EQ(codefw::RestraintFactor(kFrameFormulas, c.code, c.sway != 0), c.frame);
    }
}

// The bottom is fixed: n = 50 from the module's fixed ratio. At the top:
// both ends fixed: p = 50: sqrt(497/1869) = 0.51567;
// a beam of I/L = 2e-2 weighed 1.0: 2e-2/2e-5 = 1000, cut to 50: 0.51567 again;
// a pinned beam 1.0·2e-5 over kc + a column above 1.0·2e-5: p = 0.5:
// sqrt((1 + 0.46·50.5 + 0.18·25) / (1 + 0.93·50.5 + 0.71·25)) = sqrt(28.73/65.715) = 0.661204;
// a hinge at the top: p = 0: sqrt(24/47.5) = 0.71082.
TEST(AdjoinFormulas, GeometricPathOnTheModulesFormulas)
{
    AdjoinData fixedTop = Column({});
    fixedTop.endSupport = 2;
    const struct {
        const char* name;
        AdjoinData data;
        double expected;
    } cases[] = {
        {"both fixed", fixedTop, 0.5156720},
        {"stiff beam, cut to 50", Column({kStiffBeam}), 0.5156720},
        {"beam and column", Column({kPinnedBeam, kColumnAbove}), 0.6612041},
        {"hinged top", Column({kPinnedBeam}, 1), 0.7108187},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameFormulaService s;
        EXPECT_NEAR(s.GeometricBucklingFactor(c.data), c.expected, 1e-7);
    }
}

// The same beam and column on the chart formulas: beam 3·2e-5, column 4·2e-5: the top's ratio
// is 6e-5 / 1e-4 = 0.6, and the stiff beam's 3·2e-2/2e-5 = 3000 is not cut.
TEST(AdjoinFormulas, ChartFormulasWeighAndDoNotCut)
{
    const ADJOIN_Service s(adjointest::kTableFrom5);
    const codefw::MemberFrame member{{0.0, 4.0}, 2e-5, kModulus};
    EXPECT_NEAR(s.EndStiffnessRatio({kPinnedBeam, kColumnAbove}, 0, 0, {0.0, 4.0}, member).ratio, 0.6, 1e-12);
    EXPECT_NEAR(s.EndStiffnessRatio({kStiffBeam}, 0, 0, {0.0, 4.0}, member).ratio, 3000.0, 1e-9);
    const FrameFormulaService frame;
    EXPECT_NEAR(frame.EndStiffnessRatio({kPinnedBeam, kColumnAbove}, 0, 0, {0.0, 4.0}, member).ratio, 0.5, 1e-12);
    EXPECT_EQ(frame.EndStiffnessRatio({kStiffBeam}, 0, 0, {0.0, 4.0}, member).ratio, 50.0);
}

// Without a model the module's ratio path computes: sqrt(24/47.5) = 0.71082.
TEST(AdjoinFormulas, RatioPathIsTheModules)
{
    FrameFormulaService s;
    s.memberLength = 4.0;
    s.stiffnessY = 8e-5;
    EXPECT_NEAR(s.ComputeBucklingFactor(), 0.7108187, 1e-7);
}

}  // namespace
}  // namespace adjoin_formulas_test
