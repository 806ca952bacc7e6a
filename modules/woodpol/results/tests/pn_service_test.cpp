// woodpol's deflection checks: which are active, their lines by code in the plain and the
// precamber form, their pass texts, and the serviceability items, through the real language
// library. A deflection is compared with the hand value formatted the same way.
#include <gtest/gtest.h>

#include <limits>

#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_service_test {
namespace {

using woodpol_test::PnResultsHost;

constexpr int kDefl = 6;
constexpr int kPlain = 0;

// A member of 6 m with the final deflection in y switched on (limit 200: allowed 0.03 m) and
// found 0.021 m under "LC 2".
class PnServiceTest : public ::testing::Test {
protected:
    PnServiceTest()
    {
        h.tables.SetMemberLength(6.0);
        h.Def().DeflYOn = 1;
        h.Def().DeflYLimit = 200.0;
        h.Record().Text.DeflFinY = 0.021;
        h.Record().Text.TextFinY = "LC 2";
    }
    std::string Shown(int kind, double value) { return h.Shown(kind, value); }
    std::string Unit() { return h.tables.UnitName(kDefl); }
    // The plain line of final y: u, unit, comparison, limit, allowed deflection, unit.
    std::string PlainY(double u, char c, double limit, double allowed)
    {
        return "u fin,y = " + Shown(kDefl, u) + " " + Unit() + "  " + c + "  u fin,max,y = L/" + Shown(kPlain, limit) +
               " = " + Shown(kDefl, allowed) + " " + Unit();
    }

    PnResultsHost h;
};

TEST_F(PnServiceTest, ActiveWhenSwitchedOnWithAGoverningCase)
{
    EXPECT_EQ(woodpol::IsDeflectionCheckActive(h.tables, 2), 1);
    for (int k : {-1, 0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(woodpol::IsDeflectionCheckActive(h.tables, k), 0) << k;
    // Switched on without a governing case: not active, its items absent, "Not analysed".
    h.Record().Text.TextFinY.clear();
    EXPECT_EQ(woodpol::IsDeflectionCheckActive(h.tables, 2), 0);
    for (SHORT item : {95, 99, 100, 101}) EXPECT_EQ(h.Present(item), 0) << item;
    EXPECT_EQ(h.Line(14), "Not analysed");
    EXPECT_EQ(h.Line(15), "");
    EXPECT_EQ(h.Line(7), "");
}

// 6 / 200 = 0.03 m allowed; 0.021 is below it.
TEST_F(PnServiceTest, PlainLineAndPassText)
{
    EXPECT_FALSE(Unit().empty());
    EXPECT_EQ(h.Line(7), "LC 2");
    EXPECT_EQ(h.Line(14), "");
    EXPECT_EQ(h.Line(15), PlainY(0.021, '<', 200.0, 0.03));
    EXPECT_EQ(h.Line(17), "Deflection check satisfied");
    // Equality passes with '<'.
    h.Record().Text.DeflFinY = 0.03;
    EXPECT_EQ(h.Line(15), PlainY(0.03, '<', 200.0, 0.03));
    EXPECT_EQ(h.Line(17), "Deflection check satisfied");
    h.Record().Text.DeflFinY = 0.0301;
    EXPECT_EQ(h.Line(15), PlainY(0.0301, '>', 200.0, 0.03));
    EXPECT_EQ(h.Line(17), "Deflection check not satisfied");
    // A deflection the other way fails by its magnitude.
    h.Record().Text.DeflFinY = -0.0301;
    EXPECT_EQ(h.Line(15), PlainY(-0.0301, '>', 200.0, 0.03));
    EXPECT_EQ(h.Line(17), "Deflection check not satisfied");
    // Displacements are not analysed while neither is active; codes outside 7..29 give nothing.
    EXPECT_EQ(h.Line(25), "Not analysed");
    for (int code : {6, 30, -1}) EXPECT_EQ(h.Line(code), "") << code;
}

// A limit of 0, or a member without length, gives no quotient, no comparison and no pass.
TEST_F(PnServiceTest, NoAllowedDeflectionIsNotCheckable)
{
    const std::string why = "Not checkable: the allowed deflection L/limit is not above 0, or the deflection is no "
                            "number: the member length or the limit is zero, negative or no number";
    h.Def().DeflYLimit = 0.0;
    EXPECT_EQ(h.Line(15), why);
    EXPECT_EQ(h.Line(17), why);
    EXPECT_EQ(h.Text(100, 2), "");
    EXPECT_EQ(h.Text(101, 1), why);
    h.Def().DeflYLimit = 200.0;
    h.tables.SetMemberLength(0.0);
    EXPECT_EQ(h.Line(15), why);
    h.tables.SetMemberLength(6.0);
    h.Record().Text.DeflFinY = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(h.Line(17), why);
}

// a = 0.012 m, b = -0.004 m: s is '-' in both places, |a| and |b| positive, u as stored.
TEST_F(PnServiceTest, PrecamberForm)
{
    h.Def().CamberOn = 1;
    h.Def().CamberY = -0.004;
    h.Record().Text.DeflFinYNoCamber = 0.012;
    h.Record().Text.DeflFinY = 0.016;
    const std::string expected = "u fin,y = ut fin,y - u 0,y = " + Shown(kDefl, 0.012) + " - " + Shown(kDefl, 0.004) +
                                 " = " + Shown(kDefl, 0.016) + " " + Unit() + "  <  u fin,max,y = L/" +
                                 Shown(kPlain, 200.0) + " = " + Shown(kDefl, 0.03) + " " + Unit();
    EXPECT_EQ(h.Line(15), expected);
    // Both of one sign: '+'.
    h.Def().CamberY = 0.004;
    EXPECT_EQ(h.Line(15).substr(0, 26), "u fin,y = ut fin,y + u 0,y");
    // A zero precamber gives '-'.
    h.Def().CamberY = 0.0;
    EXPECT_EQ(h.Line(15).substr(0, 26), "u fin,y = ut fin,y - u 0,y");
    // Items 96 to 98 with the precamber on; the check's own precambers show 0.
    EXPECT_EQ(h.Present(96), 1);
    EXPECT_EQ(h.Present(98), 1);
    for (SHORT column = 0; column <= 6; ++column) EXPECT_EQ(h.Text(98, column), "");
    h.Def().CamberY = -0.004;
    EXPECT_EQ(h.Text(96, 2), Shown(kDefl, -0.004));
    h.Def().CamberMode = 1;
    EXPECT_EQ(h.Text(96, 2), Shown(kDefl, 0.0));
    EXPECT_EQ(h.Line(15).substr(0, 26), "u fin,y = ut fin,y - u 0,y");
    // The resultant has the plain form only.
    h.Def().DeflYZOn = 1;
    h.Record().Text.DeflFinYZ = 0.025;
    h.Record().Text.TextFinYZ = "CO 1";
    EXPECT_EQ(h.Line(23), "u fin,yz = " + Shown(kDefl, 0.025) + " " + Unit() + "  <  u fin,max,yz = L/" +
                              Shown(kPlain, 200.0) + " = " + Shown(kDefl, 0.03) + " " + Unit());
}

TEST_F(PnServiceTest, ServiceItemsOfAnActiveCheck)
{
    std::vector<SHORT> present;
    for (SHORT item = 95; item <= 214; ++item)
        if (h.Present(item) == 1) present.push_back(item);
    EXPECT_EQ(present, (std::vector<SHORT>{95, 99, 100, 101}));
    EXPECT_EQ(h.Text(95, 3), "Deflections");
    EXPECT_EQ(h.Text(99, 1), "u fin,y");
    EXPECT_EQ(h.Text(99, 2), Shown(kDefl, 0.021));
    EXPECT_EQ(h.Text(99, 3), Unit());
    EXPECT_EQ(h.Text(99, 4), "Final deflection in y");
    EXPECT_EQ(h.Text(99, 5), "");
    EXPECT_EQ(h.Text(100, 2), Shown(kDefl, 0.03));
    EXPECT_EQ(h.Text(101, 7), "Deflection check satisfied");
    // The displacement along x.
    h.Def().DispXOn = 1;
    h.Record().Text.DispX = 0.05;
    h.Record().Text.TextDispX = "LC 1";
    EXPECT_EQ(h.Present(114), 1);
    EXPECT_EQ(h.Present(117), 1);
    EXPECT_EQ(h.Present(118), 0);
    EXPECT_EQ(h.Text(116, 2), Shown(kDefl, 0.04));  // 6 / 150
    EXPECT_EQ(h.Text(117, 1), "Deflection check not satisfied");
    EXPECT_EQ(h.Line(12), "LC 1");
    EXPECT_EQ(h.Line(25), "");
}

// A plain-form text that does not hold exactly the six conversions gives the empty line.
TEST_F(PnServiceTest, PlainFormNeedsItsSixConversions)
{
    h.FreeLanguage();
    EXPECT_EQ(h.Line(15), "");
    EXPECT_EQ(h.Line(7), "LC 2");
}

}  // namespace
}  // namespace pn_service_test
