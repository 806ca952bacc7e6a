// Items and lines over the records of the real BS check of a rolled beam and a rolled column
// (bs_members.h): the record as the check leaves it, the host's forces those the check read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/testing/bs_members.h"
#include "modules/steeluk/results/tests/uk_results_host.h"

namespace uk_members_test {
namespace {

using steeluk::RES_Results;
using steeluk::testing::BsFakeAccessors;
using steeluk_test::UkResultsHost;

// Checks the point of the accessors into the host's record with the same forces and parameters.
void CheckInto(UkResultsHost& h, BsFakeAccessors& a, double n, double my, double vz)
{
    h.SetForces(n, my, 0.0, 0.0, vz);
    h.Def().params = a.def;
    h.Record().Status = steeluk::CheckMember(a, a.def, h.Record());
}

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The ratio shown in a verification line: the number after " = ".
double LineRatio(const std::string& line) { return Number(line.substr(line.find(" = ") + 3)); }

// UB 457x191x67 S275 bent by a uniform My of 150 kNm over its 3 m (the segment's moments all
// 150 kNm, so mLT = 1 and MLT = 150 kNm) with Fvz 100 kN. By hand: T = 12.7 mm, so py = 275 and
// epsilon = 1; b/T = 94.95 / 12.7 = 7.48 and d/t = 407.6 / 8.5 = 47.95 make class 1; the web
// limit of shear buckling is 70 epsilon = 70; Pv = 0.6 * 275 * 453.4 * 8.5 = 635.9 kN. The
// lines quote the rows: My/Mcy = 150 / Mcy of item 94, mLT MLT / Mb = 150 / Mb of item 70.
TEST(UkMembers, Ub457Beam)
{
    BsFakeAccessors a;
    steeluk::testing::SetUb457Beam(a);
    a.Values({{1, 150e3}, {4, 100e3}});
    for (unsigned id = 37; id <= 43; ++id) a.Value(id, 150e3);
    a.Value(44, 1.0);
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    CheckInto(h, a, 0.0, 150e3, 100e3);
    ASSERT_EQ(h.Record().Status, 1);
    EXPECT_EQ(h.Text(3, 2), "275");
    EXPECT_EQ(h.Text(27, 2), "1");
    EXPECT_EQ(h.Text(24, 2), "70");
    EXPECT_EQ(h.Present(36), 0);  // no compression
    EXPECT_EQ(h.Text(74, 2), "150");
    EXPECT_EQ(h.Text(77, 2), "150");
    EXPECT_EQ(h.Text(78, 2), "1");
    EXPECT_NEAR(Number(h.Text(100, 2)), 635.9, 1.0);
    EXPECT_EQ(h.Text(134, 5), "Satisfied");
    // Line 1: My/Mcy; line 2: the shear along z, 100 / 635.9 = 0.157; line 4: lateral-torsional.
    ASSERT_EQ(h.Record().GoverningUFS, 3);
    const std::string line1 = h.Line(&RES_Results::GetVerifLine1);
    EXPECT_EQ(line1.rfind("My/Mcy = " + h.Text(106, 2) + " < 1   (4.8.3.2) ", 0), 0u) << line1;
    EXPECT_NEAR(LineRatio(line1), 150.0 / Number(h.Text(94, 2)), 1e-4) << line1;
    const std::string line2 = h.Line(&RES_Results::GetVerifLine2);
    EXPECT_EQ(line2.rfind("Fvz/Pvz = 0.157", 0), 0u) << line2;
    EXPECT_EQ(line2.find("Fvy"), std::string::npos) << line2;
    ASSERT_EQ(h.Record().GoverningLTB, 1);
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine3), "");
    const std::string line4 = h.Line(&RES_Results::GetVerifLine4);
    EXPECT_EQ(line4.rfind("mlt*Mlt/Mb = " + h.Text(127, 2) + " < 1   (4.3.6.2)", 0), 0u) << line4;
    EXPECT_NEAR(LineRatio(line4), 150.0 / Number(h.Text(70, 2)), 1e-4) << line4;
    EXPECT_EQ(h.Text(134, 2), h.Text(h.Record().UfbMy > h.Record().UfsMy ? 127 : 106, 2));
    EXPECT_EQ(h.Condition("LaterBuck=ON"), 1);
    EXPECT_EQ(h.Condition("Buckling=OFF"), 1);
    EXPECT_EQ(h.Condition("VerifLine4=ON"), 1);
    EXPECT_EQ(h.ValueKey("MomMy"), "My = 150 kNm");
    EXPECT_EQ(h.ValueKey("LatBuckLd"), "LE = " + h.Text(h.Record().LengthLTKind == 1 ? 58 : 59, 2) + " m");
}

// UC 254x254x73 S275, N 1000 kN over 4 m about both axes. By hand about z: lambda = 4000 / 64.5
// = 62, about y 4000 / 110.7 = 36, so Pcz < Pcy and Pcyz = Pcz; pc near 200 MPa makes Pcz near
// 9310 mm2 * 200 MPa = 1860 kN and Fc / Pcz near 0.54; the line is 1000 / Pcz of item 56.
TEST(UkMembers, Uc254Column)
{
    BsFakeAccessors a;
    steeluk::testing::SetUc254Column(a);
    a.Value(0, 1000e3);
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    CheckInto(h, a, 1000e3, 0.0, 0.0);
    ASSERT_EQ(h.Record().Status, 1);
    for (SHORT item = 36; item <= 56; ++item) EXPECT_EQ(h.Present(item), 1) << item;
    EXPECT_EQ(h.Text(72, 1), "Fc");
    EXPECT_EQ(h.Text(72, 2), "1000");
    EXPECT_EQ(h.Text(41, 2).size(), 1u);
    EXPECT_NEAR(Number(h.Text(50, 2)), 62.0, 1.0);
    EXPECT_NEAR(Number(h.Text(40, 2)), 36.1, 1.0);
    EXPECT_NEAR(Number(h.Text(56, 2)), 1860.0, 200.0);
    EXPECT_EQ(h.Text(90, 2), h.Text(89, 2));
    EXPECT_EQ(h.Text(87, 1), "Pc");
    EXPECT_EQ(h.Present(57), 0);  // no My: flag 4, no lateral-torsional rows
    EXPECT_EQ(h.Present(70), 0);
    ASSERT_EQ(h.Record().GoverningUFB, 1);
    const std::string line3 = h.Line(&RES_Results::GetVerifLine3);
    EXPECT_EQ(line3.rfind("Fc/min(Pcy,Pcz) = " + h.Text(115, 2) + " < 1   (4.8.3.3.1)", 0), 0u) << line3;
    EXPECT_NEAR(LineRatio(line3), 1000.0 / Number(h.Text(56, 2)), 1e-4) << line3;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine4), "");
    EXPECT_EQ(h.Text(134, 5), "Satisfied");
    EXPECT_EQ(h.Condition("Buckling=ON"), 1);
    EXPECT_EQ(h.Condition("BuckY=BuckTypeY0"), 1);
    EXPECT_EQ(h.Condition("BuckZ=BuckTypeZ0"), 1);
    EXPECT_EQ(h.Condition("LaterBuck=OFF"), 1);
    EXPECT_EQ(h.ValueKey("BuckPcz"), "Pcz = " + h.Text(56, 2) + " kN");
}

// An unsupported shape: the check stops, row 134 and line 1 say why, nothing else is shown as
// computed.
TEST(UkMembers, UnsupportedShapeIsNotCheckable)
{
    BsFakeAccessors a;
    steeluk::testing::SetUb457Beam(a);
    a.shape = 87;
    a.Values({{1, 150e3}});
    UkResultsHost h;
    CheckInto(h, a, 0.0, 150e3, 0.0);
    ASSERT_EQ(h.Record().Status, steeluk::kStatusNotCheckable);
    const std::string reason = h.Text(134, 5);
    EXPECT_EQ(reason.rfind("Not checkable: ", 0), 0u) << reason;
    EXPECT_GT(reason.size(), std::string("Not checkable: ").size()) << reason;
    EXPECT_EQ(h.Line(&RES_Results::GetVerifLine1), reason);
    for (auto op : {&RES_Results::GetVerifLine2, &RES_Results::GetVerifLine3, &RES_Results::GetVerifLine4})
        EXPECT_EQ(h.Line(op), "");
    EXPECT_EQ(h.ValueKey("MomMcy"), "");
    EXPECT_EQ(h.ValueKey("MatFy"), "");
    EXPECT_EQ(h.ValueKey("MomMy"), "My = 150 kNm");
}

}  // namespace
}  // namespace uk_members_test
