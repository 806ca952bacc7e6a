// The cells of the BS result items and of grid table 1: values worked by hand in the host's units
// (mm, kN, kNm, MPa), texts through the English language library.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/codefw/testing/item_text_cases.h"
#include "modules/steeluk/results/tests/uk_results_host.h"

namespace uk_items_texts_test {
namespace {

using steeluk_test::UkResultsHost;
using TextCase = codefwtest::ItemTextCase<UkResultsHost>;

void Unchanged(UkResultsHost&) {}

const TextCase kTextCases[] = {
    {"design strength", [](UkResultsHost& h) { h.Record().Py = 275e6; }, 3, 2, "275"},
    {"its unit", Unchanged, 3, 3, "MPa"},
    {"a ratio has no unit", Unchanged, 11, 3, ""},
    // Flange outstand b = b/T * T = 7.5 * 12.7 mm = 95.25 mm; family 18 takes its own texts.
    {"flange width", [](UkResultsHost& h) {
         h.Record().FlangeRatio = 7.5;
         h.Record().FlangeThickness = 0.0127;
     }, 9, 2, "95.25"},
    {"flange width text", Unchanged, 9, 4, "Outstand width of the flange"},
    {"flange width text of family 18", [](UkResultsHost& h) { h.Record().SectionFamily = 18; }, 9, 4,
     "Internal width of the flange"},
    {"flange class", [](UkResultsHost& h) { h.Record().FlangeClass = 3; }, 12, 2, "3"},
    // Clause column by family: Table 12 for 11, 13 and 16.
    {"limits of family 4", [](UkResultsHost& h) { h.Record().SectionFamily = 4; }, 6, 5, "(Table 11)"},
    {"limits of family 13", [](UkResultsHost& h) { h.Record().SectionFamily = 13; }, 6, 5, "(Table 12)"},
    // Web depth d = d/t * t = 47.95 * 8.5 mm = 407.575 mm.
    {"web depth", [](UkResultsHost& h) {
         h.Record().WebRatio = 47.95;
         h.Record().WebThickness = 0.0085;
     }, 20, 2, "407.575"},
    // Shear buckling limit: 62 epsilon for family 10, 70 epsilon for family 11; epsilon 0.92.
    {"limit of family 10", [](UkResultsHost& h) {
         h.Record().SectionFamily = 10;
         h.Record().Epsilon = 0.92;
     }, 24, 2, "57.04"},
    {"limit of family 11", [](UkResultsHost& h) {
         h.Record().SectionFamily = 11;
         h.Record().Epsilon = 0.92;
     }, 24, 2, "64.4"},
    {"no limit for family 12", [](UkResultsHost& h) { h.Record().SectionFamily = 12; }, 24, 2, ""},
    {"web not slender in shear", Unchanged, 26, 2, "not required"},
    {"web slender in shear", [](UkResultsHost& h) { h.Record().WebShearClass = 4; }, 26, 2, "required"},
    {"section class", [](UkResultsHost& h) { h.Record().SectionClass = 2; }, 27, 2, "2"},
    {"effective heading of class 4", [](UkResultsHost& h) { h.Record().SectionClass = 4; }, 28, 3,
     "Effective section of the slender cross-section"},
    {"effective heading otherwise", [](UkResultsHost& h) { h.Record().SectionFamily = 13; }, 28, 1,
     "Effective section properties"},
    // Effective length LEy = segment 4 m * 0.85 = 3.4 m (member lengths in m).
    {"effective length about y", [](UkResultsHost& h) {
         h.Def().SystemLengthY = 4.0;
         h.Record().FactorY = 0.85;
     }, 39, 2, "3.4"},
    {"its unit", Unchanged, 39, 3, "m"},
    // A system length of -1.5 is 1.5 times the member of 4 m; none without a member length.
    {"relative system length", [](UkResultsHost& h) {
         h.tables.SetMemberLength(4.0);
         h.Def().SystemLengthY = -1.5;
     }, 38, 2, "6"},
    {"relative system length without a member", [](UkResultsHost& h) { h.Def().SystemLengthY = -1.5; }, 38, 2, ""},
    {"absolute system length", [](UkResultsHost& h) { h.Def().SystemLengthZ = 2.5; }, 48, 2, "2.5"},
    {"strut curve", [](UkResultsHost& h) { h.Record().CurveZ = 'c'; }, 51, 2, "c"},
    {"no strut curve", [](UkResultsHost& h) { h.Record().CurveY = 0; }, 41, 2, ""},
    {"Perry clause", Unchanged, 42, 5, "(Annex C)"},
    // Forces: "Fc" for N > 0, else "Ft" with the value of N.
    {"compression", [](UkResultsHost& h) { h.Forces().axial = 250e3; }, 72, 1, "Fc"},
    {"tension", [](UkResultsHost& h) { h.Forces().axial = -250e3; }, 72, 1, "Ft"},
    {"tension value", [](UkResultsHost& h) { h.Forces().axial = -250e3; }, 72, 2, "-250"},
    {"force rows have no clause", [](UkResultsHost& h) { h.Forces().axial = 1.0; }, 72, 5, ""},
    {"shear along y", [](UkResultsHost& h) { h.Forces().shearY = 12.5e3; }, 79, 1, "Fvy"},
    // Item 87 by N against 1e-6: Pt 900 kN, Pc 800 kN.
    {"tension capacity", [](UkResultsHost& h) {
         h.Forces().axial = -1.0;
         h.Record().Pt = 900e3;
     }, 87, 2, "900"},
    {"tension clause at N = 1e-6", [](UkResultsHost& h) { h.Forces().axial = 1e-6; }, 87, 5, "(4.6)"},
    {"tension symbol", [](UkResultsHost& h) { h.Forces().axial = 1e-6; }, 87, 1, "Pt"},
    {"compression resistance", [](UkResultsHost& h) {
         h.Forces().axial = 2e-6;
         h.Record().Pc = 800e3;
     }, 87, 2, "800"},
    {"compression clause", [](UkResultsHost& h) { h.Forces().axial = 2e-6; }, 87, 5, "(4.7)"},
    // Pcyz = min(Pcy 1900 kN, Pcz 1850 kN).
    {"smaller compression resistance", [](UkResultsHost& h) {
         h.Record().PcyResistance = 1900e3;
         h.Record().PczResistance = 1850e3;
     }, 90, 2, "1850"},
    // S py = 1470 cm3 * 275 MPa = 404.25 kNm.
    {"plastic moment", [](UkResultsHost& h) {
         h.Record().Sy = 1470e-6;
         h.Record().Py = 275e6;
     }, 92, 2, "404.25"},
    // py Z: 350 kNm with N, else the smaller of 350 and 340 kNm.
    {"elastic moment with N", [](UkResultsHost& h) {
         h.SetForces(5.0, 10.0, 0, 0, 0);
         h.Record().PyZy1 = 350e3;
         h.Record().PyZy2 = 340e3;
     }, 93, 2, "350"},
    {"elastic moment in tension", [](UkResultsHost& h) {
         h.SetForces(-5.0, 10.0, 0, 0, 0);
         h.Record().PyZy1 = 350e3;
         h.Record().PyZy2 = 340e3;
     }, 93, 2, "340"},
    {"elastic moment about z at N = 1e-6", [](UkResultsHost& h) {
         h.SetForces(1e-6, 0, 10.0, 0, 0);
         h.Record().PyZz1 = 150e3;
         h.Record().PyZz2 = 160e3;
     }, 98, 2, "150"},
};

TEST(UkItemsTexts, Columns)
{
    codefwtest::ExpectItemTexts(kTextCases);
}

// Without a unit service the values and units are empty; the strings stay.
TEST(UkItemsTexts, WithoutUnitService)
{
    UkResultsHost host;
    host.Record().Py = 275e6;
    host.tables.SetUnitService(nullptr);
    EXPECT_EQ(host.Text(3, 2), "");
    EXPECT_EQ(host.Text(3, 3), "");
    EXPECT_EQ(host.Text(3, 1), "py");
}

struct GridCellCase {
    LONG line;
    LONG column;
    const char* text;
    LONG empty;
};

void ExpectGridCells(UkResultsHost& host, std::initializer_list<GridCellCase> cases, const char* state)
{
    for (const GridCellCase& c : cases) {
        LONG empty = -1;
        EXPECT_EQ(host.Cell(c.line, c.column, empty), c.text) << state << " " << c.line << "," << c.column;
        EXPECT_EQ(empty, c.empty) << state << " " << c.line << "," << c.column;
    }
}

// Section of Iy 2.94e-4 m4 with fibres 0.2 and 0.25 m about y: Zy,1 = 1470 cm3, Zy,2 = 1176 cm3;
// Sy 1600 cm3, Zy 1300 cm3 in the record.
void GridModuli(UkResultsHost& h, SHORT sectionClass, bool unsymmetric)
{
    h.Record().SectionClass = sectionClass;
    h.Record().Sy = 1600e-6;
    h.Record().Zy = 1300e-6;
    h.Section(21, 2.94e-4);
    h.Section(18, unsymmetric ? 0.2 : 0.25);
    h.Section(19, 0.25);
}

TEST(UkGridTable, ModuliByClassAndSymmetry)
{
    UkResultsHost plastic;
    GridModuli(plastic, 1, true);
    ExpectGridCells(plastic, {{8, 1, "Sy", 0}, {8, 2, "1600000", 0}, {8, 4, "Plastic section modulus about the y axis", 0}},
                    "class 1");
    UkResultsHost symmetric;
    GridModuli(symmetric, 3, false);
    ExpectGridCells(symmetric, {{8, 1, "Zy", 0}, {8, 2, "1300000", 0}}, "class 3, symmetric");
    UkResultsHost unsymmetric;
    GridModuli(unsymmetric, 3, true);
    ExpectGridCells(unsymmetric,
                    {{8, 1, "Zy,1", 0}, {8, 2, "1470000", 0}, {19, 1, "Zy,2", 0}, {19, 2, "1176000", 0}},
                    "class 3, unsymmetric");
}

TEST(UkGridTable, FixedCellsAndUndefinedOnes)
{
    UkResultsHost h;
    h.Record().AvY = 38.5e-4;
    h.Record().TorsionConstant = 3.71e-7;
    ExpectGridCells(h,
                    {{2, 1, "Ag", 0}, {2, 2, "", 1}, {2, 3, "mm2", 0}, {2, 4, "Gross area of the cross-section", 0},
                     {3, 2, "3850", 0}, {3, 1, "", 1}, {5, 2, "371000", 0}, {10, 1, "Shear areas", 0},
                     {12, 1, "", 1}, {1, 1, "", 1}, {21, 1, "", 1}, {-1, 1, "", 1}, {8, 5, "", 1}, {8, 0, "", 1}},
                    "fixed");
    LONG count = -1;
    EXPECT_EQ(h.tables.TAB_Ultimate::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
}

// A fibre distance of 0 leaves the quotient's cell empty: no "inf".
TEST(UkGridTable, ZeroFibreLeavesTheModulusEmpty)
{
    UkResultsHost h;
    h.Record().SectionClass = 3;
    h.Section(22, 1.45e-5);
    h.Section(16, 0.0);
    h.Section(17, 0.1);
    LONG empty = -1;
    EXPECT_EQ(h.Cell(9, 2, empty), "");
    EXPECT_EQ(h.Cell(20, 2, empty), "145000");
}

TEST(UkGridTable, ColumnInfoOfTheSecondFibres)
{
    struct Case {
        SHORT sectionClass;
        double fibre2;
        LONG result;
    };
    // Fibres 10.0 and fibre2 about y and z: a difference under 1e-6 is symmetric.
    for (const Case& c : {Case{1, 10.1, 0}, Case{2, 10.1, 0}, Case{3, 10.0000005, 0}, Case{3, 10.1, 1}, Case{4, 10.1, 1}}) {
        UkResultsHost h;
        h.Record().SectionClass = c.sectionClass;
        h.Section(16, 10.0);
        h.Section(17, c.fibre2);
        h.Section(18, 10.0);
        h.Section(19, c.fibre2);
        for (const LONG line : {19L, 20L}) {
            LONG flag = -1;
            EXPECT_EQ(h.tables.TAB_Ultimate::GetColumnInfo(line, flag), c.result) << c.sectionClass << " " << line;
            EXPECT_EQ(flag, 1 - c.result) << c.sectionClass << " " << line;
        }
        LONG flag = -1;
        EXPECT_EQ(h.tables.TAB_Ultimate::GetColumnInfo(8, flag), 1);
        EXPECT_EQ(flag, 0);
    }
}

TEST(UkGridTable, ServiceTableIsEmpty)
{
    UkResultsHost h;
    LONG count = -1;
    EXPECT_EQ(h.tables.TAB_Service::GetTableSize(count), 0);
    EXPECT_EQ(count, 1);
    LONG flag = -1;
    EXPECT_EQ(h.tables.TAB_Service::GetColumnInfo(3, flag), 0);
    EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace uk_items_texts_test
