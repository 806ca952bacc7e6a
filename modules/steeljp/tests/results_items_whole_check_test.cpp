// The result items over the records of the four hand-worked whole checks (calc_whole_check_test):
// the record a check writes, the member definition it read and the forces of its point.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/tests/results_items_host.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;
using steeljp_test::ResultsHost;

// Runs the check and hands its record and definition to the results tables.
void Check(ResultsHost& host, FakeCheckAccessors& a, LONG status)
{
    CODE_Calc calc(a);
    ASSERT_EQ(calc.CheckMember(), status);
    host.Record() = calc.Result();
    host.tables.GetMembDef() = a.def;
}

double Number(const std::string& text) { return text.empty() ? -1e300 : std::stod(text); }

std::set<SHORT> Present(ResultsHost& host, SHORT first, SHORT last)
{
    std::set<SHORT> present;
    for (SHORT item = first; item <= last; ++item)
        if (host.tables.IsItemPresent(item)) present.insert(item);
    return present;
}

// H-400×200×8×13 beam-column, N = 200 kN, My = 40 kN·m: UF = ufbNcMy1 = 0.845133.
TEST(ResultsItemsWholeCheck, HSectionBeamColumn)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}});
    Check(host, a, 1);
    host.Forces().axial = 200e3;
    host.Forces().momentY = 40e3;
    EXPECT_EQ(host.Text(1, 2), "235");
    EXPECT_EQ(host.Text(43, 1), "N,c");
    EXPECT_EQ(host.Text(43, 2), "200");
    EXPECT_EQ(host.Text(44, 2), "40");
    EXPECT_EQ(host.Text(44, 3), "kNm");
    EXPECT_TRUE(Near(Number(host.Text(33, 2)), 145.340));  // fcY in MPa
    EXPECT_TRUE(Near(Number(host.Text(41, 2)), 54.1526));  // fcZ
    EXPECT_TRUE(Near(Number(host.Text(24, 2)), 84.6544));  // fbY
    EXPECT_TRUE(Near(Number(host.Text(19, 2)), 251.767));  // Me in kNm
    EXPECT_TRUE(Near(Number(host.Text(76, 2)), 0.370417));
    EXPECT_TRUE(Near(Number(host.Text(87, 2)), 0.845133));
    EXPECT_EQ(host.Text(87, 3), "Satisfied");
    EXPECT_EQ(host.Text(87, 4), "Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by");
    EXPECT_TRUE(Near(Number(host.Text(88, 2)), 0.0641693));
    EXPECT_TRUE(Near(Number(host.Text(70, 2)), 0.603090));
    EXPECT_EQ(host.Text(70, 3), "Satisfied");
    EXPECT_TRUE(Near(Number(host.Text(69, 2)), 0.491403));
    EXPECT_TRUE(Near(Number(host.Text(98, 2)), 0.845133));
    EXPECT_EQ(host.Text(98, 3), "Satisfied");
    // Lateral-torsional buckling (16-24) and buckling about both axes (25-41) are shown.
    EXPECT_EQ(Present(host, 16, 41).size(), 26u);
    EXPECT_EQ(host.tables.IsItemPresent(61), 0);
    EXPECT_EQ(host.tables.IsItemPresent(97), 1);
}

// The same H section as a 10 m beam under My = 120 kN·m failing in lateral-torsional buckling:
// ufbMy = 1.65950.
TEST(ResultsItemsWholeCheck, BeamFailingInLateralTorsionalBuckling)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.memberLength = 10.0;
    a.def.loadType = 0;
    a.Values({{2, 120e3}, {40, 120e3}, {44, 60e3}});
    Check(host, a, 0);
    host.Forces().momentY = 120e3;
    EXPECT_EQ(host.Text(17, 2), "10");
    EXPECT_TRUE(Near(Number(host.Text(18, 2)), 1.3));
    EXPECT_TRUE(Near(Number(host.Text(19, 2)), 156.915));
    EXPECT_TRUE(Near(Number(host.Text(64, 2)), 61.5412));
    EXPECT_TRUE(Near(Number(host.Text(85, 2)), 1.65950));
    EXPECT_EQ(host.Text(85, 3), "Not satisfied");
    EXPECT_TRUE(Near(Number(host.Text(73, 2)), 0.651879));
    EXPECT_EQ(host.Text(73, 3), "Satisfied");
    EXPECT_EQ(host.Text(98, 3), "Not satisfied");
    EXPECT_EQ(Present(host, 25, 41), std::set<SHORT>{});  // no axial force
    EXPECT_EQ(host.tables.IsItemPresent(43), 0);
}

// The H section in tension, N = -1000 kN, net-area factor 0.85: ufsNt = 0.900730.
TEST(ResultsItemsWholeCheck, TensionMember)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.netAreaFactor = 0.85;
    a.Value(0, -1000e3);
    Check(host, a, 1);
    host.Forces().axial = -1000e3;
    EXPECT_EQ(host.Text(43, 1), "N,t");
    EXPECT_EQ(host.Text(43, 2), "-1000");
    EXPECT_EQ(host.Text(43, 4), "Axial tensile force");
    EXPECT_TRUE(Near(Number(host.Text(50, 2)), 141.114));
    EXPECT_TRUE(Near(Number(host.Text(71, 2)), 0.900730));
    EXPECT_EQ(host.Text(71, 3), "Satisfied");
    EXPECT_EQ(host.Text(71, 4), "Sig,t/f,t");
    // No compression, no lateral-torsional buckling (flag 0x2), no width-thickness limits and
    // no member ratio.
    EXPECT_EQ(Present(host, 5, 29), std::set<SHORT>{});
    EXPECT_EQ(Present(host, 84, 96), std::set<SHORT>{});
    EXPECT_EQ(host.tables.IsItemPresent(60), 1);
    EXPECT_EQ(host.Text(98, 3), "Satisfied");
}

// Equal leg L-100×100×7 under N = 50 kN over its width-thickness limit: flangeCheck = 1.09927
// fails, the governing ufbN = 0.300332 passes.
TEST(ResultsItemsWholeCheck, AngleOverItsWidthThicknessLimit)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FakeCheckAccessors a;
    steeljp::testing::SetAngle100(a);
    a.Value(0, 50e3);
    Check(host, a, 1);
    host.Forces().axial = 50e3;
    EXPECT_EQ(host.tables.IsItemPresent(69), 1);
    EXPECT_TRUE(Near(Number(host.Text(69, 2)), 1.09927));
    EXPECT_EQ(host.Text(69, 3), "Limit exceeded");
    EXPECT_EQ(host.tables.IsItemPresent(70), 0);
    EXPECT_TRUE(Near(Number(host.Text(14, 2)), 14.2857));
    EXPECT_TRUE(Near(Number(host.Text(15, 2)), 12.9956));
    EXPECT_EQ(host.Text(13, 2), "7");
    EXPECT_TRUE(Near(Number(host.Text(12, 2)), 100.0));  // b = 14.2857 * 7 mm
    EXPECT_EQ(Present(host, 16, 24), std::set<SHORT>{});
    EXPECT_TRUE(Near(Number(host.Text(72, 2)), 0.234324));
    EXPECT_TRUE(Near(Number(host.Text(84, 2)), 0.300332));
    EXPECT_EQ(host.Text(84, 3), "Satisfied");
    EXPECT_TRUE(Near(Number(host.Text(98, 2)), 0.300332));
    EXPECT_EQ(host.Text(98, 3), "Satisfied");
}

}  // namespace
