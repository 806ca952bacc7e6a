// The members of the benchmark checked through the whole BS point check: both pass, well within
// their resistances, so a benchmark run over them measures checks that stand.
#include <gtest/gtest.h>

#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/testing/bs_members.h"

namespace {

using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;

// UB 457x191x67, My 150 kNm with Fvz 100 kN over 3 m: the shear capacity 0.6 * 275 * 453.4 * 8.5 =
// 636 kN is far off and the member passes; lateral-torsional buckling governs (the member gives no
// plastic modulus, so Mb is pb times the elastic one), well below 1.
TEST(BsMembersTest, Ub457BeamInBendingAndShearPasses)
{
    BsFakeAccessors a;
    steeluk::testing::SetUb457Beam(a);
    a.Values({{1, 150e3}, {4, 100e3}});
    CODE_Result r;
    EXPECT_EQ(steeluk::CheckMember(a, a.def, r), 1);
    EXPECT_EQ(r.NotCheckableReason(), 0);
    EXPECT_EQ(r.SectionFamily, 4);
    EXPECT_GT(r.Ratio, 0.3);
    EXPECT_LT(r.Ratio, 0.8);
}

// UC 254x254x73, N 1000 kN over 4 m about both axes: about z lambda = 4000 / 64.5 = 62, pc about
// 200 N/mm2 (curve c), Pcz about 1860 kN: a ratio near 0.54.
TEST(BsMembersTest, Uc254ColumnAboutBothAxesPasses)
{
    BsFakeAccessors a;
    steeluk::testing::SetUc254Column(a);
    a.Value(0, 1000e3);
    CODE_Result r;
    EXPECT_EQ(steeluk::CheckMember(a, a.def, r), 1);
    EXPECT_EQ(r.NotCheckableReason(), 0);
    EXPECT_EQ(r.BucklingY, 1);
    EXPECT_EQ(r.BucklingZ, 1);
    EXPECT_GT(r.Ratio, 0.4);
    EXPECT_LT(r.Ratio, 0.7);
}

}  // namespace
