// woodpol's deflection checks: which are active, their lines by code in the plain and the
// precamber form, their pass texts, and the serviceability items, through the real language
// library. A deflection is compared with the hand value formatted the same way.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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

// An allowed deflection that cannot be formed gives no quotient, no comparison, no pass and no
// governing case, whatever the deflection (0 included): the line is the check's symbol, its pass
// text says which value is at fault, once.
TEST_F(PnServiceTest, NoAllowedDeflectionIsNotCheckable)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::string divisor =
        "Not checkable: the limit divisor n of the allowed deflection L/n is not above 0, above 1e12 or no number";
    const std::string length =
        "Not checkable: the member length of the allowed deflection L/n is not above 0, above 1e12 or no number";
    const struct {
        const char* name;
        double limit, length, deflection;
        std::string why;
    } rows[] = {
        {"n 0", 0.0, 6.0, 0.021, divisor},
        {"n 0 under no deflection", 0.0, 6.0, 0.0, divisor},
        {"n -200", -200.0, 6.0, 0.021, divisor},
        {"n 1e300", 1e300, 6.0, 0.021, divisor},
        {"n no number", kNaN, 6.0, 0.021, divisor},
        {"L 0", 200.0, 0.0, 0.021, length},
        // 1e-9 / 1e4 = 1e-13 m
        {"L/n 1e-13 m", 1e4, 1e-9, 0.0, "Not checkable: the allowed deflection L/n is not above 1e-12 m"},
        {"deflection no number", 200.0, 6.0, kNaN, "Not checkable: the governing deflection is no number"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        h.Def().DeflYLimit = row.limit;
        h.tables.SetMemberLength(row.length);
        h.Record().Text.DeflFinY = row.deflection;
        EXPECT_EQ(h.Line(15), "u fin,y");
        EXPECT_EQ(h.Line(17), row.why);
        EXPECT_EQ(h.Line(7), "");
        if (!std::isnan(row.deflection)) {
            EXPECT_EQ(h.Text(100, 2), "");  // no allowed deflection
        }
        EXPECT_EQ(h.Text(101, 1), row.why);
        const woodpol::PnServiceVerdict verdict = woodpol::ServiceVerdict(h.tables);
        EXPECT_FALSE(verdict.failed);
        EXPECT_EQ(verdict.notCheckable, row.why);
    }
}

// The member's deflections fail on one check that exceeds its allowed deflection (0.0301 m of
// 6 / 200 = 0.03 m), whatever a check beside it that cannot be judged (the instantaneous y with
// n = 0); without a failure that check leaves them not checkable.
TEST_F(PnServiceTest, ServiceVerdictOverTheActiveChecks)
{
    EXPECT_FALSE(woodpol::ServiceVerdict(h.tables).failed);
    EXPECT_EQ(woodpol::ServiceVerdict(h.tables).notCheckable, "");
    h.Def().DeflInstYOn = 1;
    h.Def().DeflInstYLimit = 0.0;
    h.Record().Text.TextInstY = "LC 1";
    EXPECT_FALSE(woodpol::ServiceVerdict(h.tables).failed);
    EXPECT_EQ(woodpol::ServiceVerdict(h.tables).notCheckable.rfind("Not checkable: the limit divisor n", 0), 0u);
    h.Record().Text.DeflFinY = 0.0301;
    EXPECT_TRUE(woodpol::ServiceVerdict(h.tables).failed);
    // A check switched off, or without a governing case, takes no part.
    h.Def().DeflInstYOn = 0;
    h.Def().DeflYOn = 0;
    EXPECT_FALSE(woodpol::ServiceVerdict(h.tables).failed);
    EXPECT_EQ(woodpol::ServiceVerdict(h.tables).notCheckable, "");
}

// What the load cases gave each check, kept in the record: a check without a term is active at 0
// and names why in place of a governing case; one without a value is active, not checkable,
// with the reason, its value shown as none and no governing case.
TEST_F(PnServiceTest, WhatTheLoadCasesGaveEachCheck)
{
    using B = woodpol::PnDeflectionBasis;
    h.Def().DeflInstYOn = 1;
    h.Def().DeflInstYLimit = 300.0;
    const struct {
        B finY, instY;
        const char* caseY;
        const char* passY;
        const char* caseInstY;
        const char* passInstY;
    } rows[] = {
        {B::Found, B::NoVariableCase, "LC 2", "Deflection check satisfied",
         "none: no variable load case, so no instantaneous deflection", "Deflection check satisfied"},
        {B::Found, B::NoLoadCase, "LC 2", "Deflection check satisfied", "none: no load case adds to it",
         "Deflection check satisfied"},
        {B::DurationClassOutside, B::SimpleCase, "",
         "Not checkable: a load case of the set has a load-duration class outside 1 to 5 (durationClass), so its kdef "
         "is not known",
         "",
         "Not checkable: a simple load case gives no instantaneous deflection"},
    };
    for (const auto& row : rows) {
        woodpol::PnDeflectionStates states{};
        states[woodpol::kPnCheckFinY] = row.finY;
        states[woodpol::kPnCheckInstY] = row.instY;
        h.Record().Text.DeflectionStates = woodpol::EncodeDeflectionStates(states, false);
        EXPECT_EQ(woodpol::IsDeflectionCheckActive(h.tables, woodpol::kPnCheckInstY), 1);
        EXPECT_EQ(h.Line(7), row.caseY);
        EXPECT_EQ(h.Line(17), row.passY);
        EXPECT_EQ(h.Line(8), row.caseInstY);
        EXPECT_EQ(h.Line(18), row.passInstY);
    }
    // The final y without a value: its item shows no deflection, and its line says why.
    EXPECT_EQ(h.Text(99, 2), "");
    EXPECT_EQ(h.Line(15), "u fin,y");
    // A stored word that is none of the states reads as every check found.
    h.Record().Text.DeflectionStates = -1.0;
    EXPECT_EQ(h.Line(7), "LC 2");
    EXPECT_EQ(woodpol::IsDeflectionCheckActive(h.tables, woodpol::kPnCheckInstY), 0);
}

// A check some combination could not give its value (case 3 of G+W, of a nature outside the
// codes) holds the largest of the combinations read whole. Beyond the allowed 0.03 m (0.0301 m)
// it fails by it, with its value and case, and says why the rest was not checked, as slot 15 and
// the unchecked part do; within it (0.021 m) the rest could fail it: not checkable, no value. A
// record without the mark of the part read whole holds none; one loaded on its own names some
// case of the set.
TEST_F(PnServiceTest, ACheckFailsByTheCombinationsReadWhole)
{
    using B = woodpol::PnDeflectionBasis;
    woodpol::PnDeflectionStates states{};
    states[woodpol::kPnCheckFinY] = B::NatureOutside;
    timbercommon::CauseCases cases;
    cases.Note(timbercommon::CaseCause::Nature, 3, 2);
    cases.Name(2, "G+W");
    static_cast<woodpol::PnResultsRecord&>(h.tables.Record()).causeCases = cases;
    const std::string why = "load case 3 of the combination G+W has a nature outside the host's codes, neither "
                            "permanent nor variable (nature), so what it adds is not known";
    const struct {
        const char* name;
        double deflection;
        bool readPart;
        bool fails;
    } rows[] = {
        {"beyond the allowed deflection", 0.0301, true, true},
        {"within it", 0.021, true, false},
        {"an older record", 0.0301, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        h.Record().Text.DeflectionStates = woodpol::EncodeDeflectionStates(states, row.readPart);
        h.Record().Text.DeflFinY = row.deflection;
        EXPECT_EQ(h.Line(15), row.fails ? PlainY(0.0301, '>', 200.0, 0.03) : "u fin,y");
        EXPECT_EQ(h.Line(17), row.fails ? "Deflection check not satisfied; besides, not checkable: " + why
                                        : "Not checkable: " + why);
        EXPECT_EQ(h.Line(7), row.fails ? "LC 2" : "");
        EXPECT_EQ(woodpol::ServiceVerdict(h.tables).failed, row.fails);
        const std::optional<double> ratio = woodpol::kPnOwnDeflectionChecks.ratio(h.tables, 0);
        EXPECT_EQ(ratio.has_value(), row.fails);
        if (ratio) {
            EXPECT_NEAR(*ratio, 0.0301 / 0.03, 1e-12);
        }
        EXPECT_EQ(woodpol::kPnOwnDeflectionChecks.uncheckedPart(h.tables, 0), row.fails ? "u fin,y: " + why : "");
    }
    static_cast<woodpol::PnResultsRecord&>(h.tables.Record()).causeCases = {};
    h.Record().Text.DeflectionStates = woodpol::EncodeDeflectionStates(states, true);
    EXPECT_EQ(woodpol::kPnOwnDeflectionChecks.uncheckedPart(h.tables, 0),
              "u fin,y: a load case of the set has a nature outside the host's codes, neither permanent nor variable "
              "(nature), so what it adds is not known");
}

// a = 0.012 m, b = -0.004 m: s is '-' in both places, |a| and |b| positive, u as stored
// (|0.012 - 0.004| = 0.008 m).
TEST_F(PnServiceTest, PrecamberForm)
{
    h.Def().CamberOn = 1;
    h.Def().CamberY = -0.004;
    h.Record().Text.DeflFinYNoCamber = 0.012;
    h.Record().Text.DeflFinY = 0.008;
    const std::string tail = " " + Unit() + "  <  u fin,max,y = L/" + Shown(kPlain, 200.0) + " = " +
                             Shown(kDefl, 0.03) + " " + Unit();
    EXPECT_EQ(h.Line(15), "u fin,y = ut fin,y - u 0,y = " + Shown(kDefl, 0.012) + " - " + Shown(kDefl, 0.004) +
                              " = " + Shown(kDefl, 0.008) + tail);
    // A precamber larger than the deflection the other way comes first, so that the arithmetic
    // holds: a = -0.003 m, b = +0.005 m, |-0.003 + 0.005| = 5 - 3 = 2 mm.
    h.Def().CamberY = 0.005;
    h.Record().Text.DeflFinYNoCamber = -0.003;
    h.Record().Text.DeflFinY = 0.002;
    EXPECT_EQ(h.Line(15), "u fin,y = u 0,y - ut fin,y = " + Shown(kDefl, 0.005) + " - " + Shown(kDefl, 0.003) +
                              " = " + Shown(kDefl, 0.002) + tail);
    // A deflection of noise size beside a precamber, 1e-9 m below 1e-6 of L/200 = 30 mm, is none the
    // load cases reached: the search holds 0 and the line is the plain form of it.
    h.Record().Text.DeflFinYNoCamber = 1e-9;
    h.Record().Text.DeflFinY = 0.0;
    EXPECT_EQ(h.Line(15), "u fin,y = " + Shown(kDefl, 0.0) + tail);
    h.Record().Text.DeflFinYNoCamber = 0.012;
    h.Record().Text.DeflFinY = 0.008;
    h.Def().CamberY = -0.004;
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

// The other checks of the 6 m member, each with its own governing case:
//   inst y  u 0.018 m,  limit 300: 6 / 300 = 0.02 m = 20 mm;    18 <= 20 passes
//   fin z   u 0.022 m,  limit 250: 6 / 250 = 0.024 m = 24 mm;   22 <= 24 passes
//   inst z  u 0.029 m,  limit 300: 20 mm;                       29 > 20 fails
//   fin yz  u 0.0155 m, limit 400: 6 / 400 = 0.015 m = 15 mm;   15.5 > 15 fails
//   disp x  u 0.0125 m, limit 150: 6 / 150 = 0.04 m = 40 mm;    12.5 <= 40 passes
//   disp y  u 0.013 m,  limit 500: 6 / 500 = 0.012 m = 12 mm;   13 > 12 fails
// With the precamber b(y) = 0.003 m, b(z) = 0.008 m and the totals before it a, the stored u is
// |a + b|: inst y a = 0.015: 15 + 3 = 18; fin z a = -0.030: 30 - 8 = 22; inst z a = 0.021:
// 21 + 8 = 29 (s '+' when a and b have one sign).
class PnServiceOtherChecksTest : public PnServiceTest {
protected:
    PnServiceOtherChecksTest()
    {
        auto& t = h.Record().Text;
        auto& d = h.Def();
        d.DeflInstYOn = d.DeflZOn = d.DeflInstZOn = d.DeflYZOn = d.DispXOn = d.DispYOn = 1;
        d.DeflInstYLimit = d.DeflInstZLimit = 300.0;
        d.DeflZLimit = 250.0;
        d.DeflYZLimit = 400.0;
        d.DispXLimit = 150.0;
        d.DispYLimit = 500.0;
        d.CamberY = 0.003;
        d.CamberZ = 0.008;
        t.DeflInstY = 0.018, t.DeflInstYNoCamber = 0.015, t.TextInstY = "LC 3";
        t.DeflFinZ = 0.022, t.DeflFinZNoCamber = -0.030, t.TextFinZ = "LC 4";
        t.DeflInstZ = 0.029, t.DeflInstZNoCamber = 0.021, t.TextInstZ = "LC 5";
        t.DeflFinYZ = 0.0155, t.TextFinYZ = "CO 1";
        t.DispX = 0.0125, t.TextDispX = "LC 1";
        t.DispY = 0.013, t.TextDispY = "LC 6";
    }
};

TEST_F(PnServiceOtherChecksTest, LinesAndItemsWorkedByHand)
{
    struct LineCase {
        int code;
        LONG precamber;
        const char* text;
    };
    const LineCase lines[] = {
        {8, 0, "LC 3"},
        {9, 0, "LC 4"},
        {10, 0, "LC 5"},
        {11, 0, "CO 1"},
        {13, 0, "LC 6"},
        {16, 0, "u inst,y = 18 mm  <  u inst,max,y = L/300 = 20 mm"},
        {19, 0, "u fin,z = 22 mm  <  u fin,max,z = L/250 = 24 mm"},
        {20, 0, "u inst,z = 29 mm  >  u inst,max,z = L/300 = 20 mm"},
        {23, 0, "u fin,yz = 15.5 mm  >  u fin,max,yz = L/400 = 15 mm"},
        {26, 0, "u x = 12.5 mm  <  u x,max = L/150 = 40 mm"},
        {28, 0, "u y = 13 mm  >  u y,max = L/500 = 12 mm"},
        {16, 1, "u inst,y = ut inst,y + u 0,y = 15 + 3 = 18 mm  <  u inst,max,y = L/300 = 20 mm"},
        {19, 1, "u fin,z = ut fin,z - u 0,z = 30 - 8 = 22 mm  <  u fin,max,z = L/250 = 24 mm"},
        {20, 1, "u inst,z = ut inst,z + u 0,z = 21 + 8 = 29 mm  >  u inst,max,z = L/300 = 20 mm"},
        // The resultant and the displacements keep the plain form.
        {23, 1, "u fin,yz = 15.5 mm  >  u fin,max,yz = L/400 = 15 mm"},
        {26, 1, "u x = 12.5 mm  <  u x,max = L/150 = 40 mm"},
        {28, 1, "u y = 13 mm  >  u y,max = L/500 = 12 mm"},
    };
    for (const LineCase& line : lines) {
        h.Def().CamberOn = line.precamber;
        EXPECT_EQ(h.Line(line.code), line.text) << line.code << " precamber " << line.precamber;
    }

    const std::string pass = "Deflection check satisfied", fail = "Deflection check not satisfied";
    struct ItemCase {
        SHORT item;
        std::array<std::string, 4> columns;
    };
    const ItemCase items[] = {
        {102, {"u inst,y", "18", "mm", "Instantaneous deflection in y"}},
        {103, {"u inst,max,y", "20", "mm", "Allowed instantaneous deflection in y"}},
        {104, {pass, pass, pass, pass}},
        {105, {"u fin,z", "22", "mm", "Final deflection in z"}},
        {106, {"u fin,max,z", "24", "mm", "Allowed final deflection in z"}},
        {107, {pass, pass, pass, pass}},
        {108, {"u inst,z", "29", "mm", "Instantaneous deflection in z"}},
        {109, {"u inst,max,z", "20", "mm", "Allowed instantaneous deflection in z"}},
        {110, {fail, fail, fail, fail}},
        {111, {"u fin,yz", "15.5", "mm", "Final deflection, resultant of y and z"}},
        {112, {"u fin,max,yz", "15", "mm", "Allowed final resultant deflection"}},
        {113, {fail, fail, fail, fail}},
        {118, {"u y", "13", "mm", "Largest displacement along the y axis"}},
        {119, {"u y,max", "12", "mm", "Allowed displacement along the y axis"}},
        {120, {fail, fail, fail, fail}},
    };
    h.Def().CamberOn = 0;
    for (const ItemCase& row : items) {
        EXPECT_EQ(h.Present(row.item), 1) << row.item;
        for (SHORT column = 1; column <= 4; ++column)
            EXPECT_EQ(h.Text(row.item, column), row.columns[static_cast<std::size_t>(column - 1)])
                << row.item << " column " << column;
    }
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
