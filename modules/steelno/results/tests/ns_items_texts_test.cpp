// The columns of the NS result items through the English language library and the SI unit
// service (mm, kN, kNm, MPa), and the cells of grid table 1 by the section class.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/codefw/testing/item_text_cases.h"
#include "modules/steelno/results/tests/ns_items_host.h"

namespace {

using steelno_test::NsItemsHost;

using ItemTextCase = codefwtest::ItemTextCase<NsItemsHost>;

void TextsUnchanged(NsItemsHost&) {}

// Class 4 in bending about y: My = 30 kN·m; Wpl 60e3, Wel 50e3 N·m resistances.
void TextsBending(NsItemsHost& h, SHORT sectionClass)
{
    h.Forces().momentY = 30e3;
    h.Record().ForceCase = 3;
    h.Record().SectionClass = sectionClass;
    h.Record().MplDY = 60e3;
    h.Record().MelDY = 50e3;
    h.Record().WeffY = 1e-4;
    h.Record().Fy = 235e6;
    h.Record().GammaM1 = 1.1;
}

const ItemTextCase kTextCases[] = {
    // The title row, headings in any column, value rows only in 1..5.
    {"title of column 1", TextsUnchanged, 0, 1, "Symbol"},
    {"title of column 5", TextsUnchanged, 0, 5, "Reference"},
    {"no title of column 6", TextsUnchanged, 0, 6, ""},
    {"heading in column 0", TextsUnchanged, 41, 0, "Lateral-torsional buckling"},
    {"heading in column 7", TextsUnchanged, 41, 7, "Lateral-torsional buckling"},
    {"sub-heading in column 3", TextsUnchanged, 95, 3, "Stability of the member"},
    {"value row in column 0", TextsUnchanged, 3, 0, ""},
    {"value row in column 6", TextsUnchanged, 3, 6, ""},
    // Material: 235e6 Pa is 235 MPa.
    {"symbol of fy", TextsUnchanged, 3, 1, "fy"},
    {"fy", [](NsItemsHost& h) { h.Record().Fy = 235e6; }, 3, 2, "235"},
    {"unit of fy", TextsUnchanged, 3, 3, "MPa"},
    {"description of fy", TextsUnchanged, 3, 4, "Yield strength"},
    {"material name", [](NsItemsHost& h) { h.Model().material.name = "S355"; }, 2, 4, "S355"},
    {"no value of the grade", [](NsItemsHost& h) { h.Model().material.name = "S355"; }, 2, 2, ""},
    {"gamma M1 has no unit", TextsUnchanged, 7, 3, ""},
    {"gamma M1 as the record starts", TextsUnchanged, 7, 2, "1.1"},
    {"section class as a whole number", [](NsItemsHost& h) { h.Record().SectionClass = 3; }, 13, 2, "3"},
    // Buckling lengths: L 4 m from the definition; 29 gives the y segment of 4 m, times 0.7.
    {"system length about y", [](NsItemsHost& h) { h.Def().Length[0] = 4.0; }, 16, 2, "4"},
    {"its unit", TextsUnchanged, 16, 3, "m"},
    {"its clause", TextsUnchanged, 16, 5, "(NS B.12.3.2)"},
    {"buckling length about y", [](NsItemsHost& h) {
         h.Def().Length[0] = 4.0;
         h.Record().BuckFactorY = 0.7;
     }, 18, 2, "2.8"},
    {"buckling length about z", [](NsItemsHost& h) {
         h.Def().Length[1] = 3.0;
         h.Record().BuckFactorZ = 0.5;
     }, 31, 2, "1.5"},
    // |N| / Nkd,y = 100 / 400 = 0.25, in tension too; no quotient over Nkd,y = 0.
    {"n over Nkd,y", [](NsItemsHost& h) {
         h.Forces().axial = -100e3;
         h.Record().NkdY = 400e3;
     }, 24, 2, "0.25"},
    {"n over Nkd,z of 0", [](NsItemsHost& h) { h.Forces().axial = 100e3; }, 37, 2, ""},
    // Iw = 1.299e-8 m6 = 1.299e10 mm6.
    {"warping constant", [](NsItemsHost& h) { h.Record().Iw = 1.299e-8; }, 45, 2, "12990000000"},
    {"its unit", TextsUnchanged, 45, 3, "mm6"},
    {"moment factor without a load type", TextsUnchanged, 47, 5, "(NS B.12.3.4, table B.1)"},
    {"moment factor with a load type", [](NsItemsHost& h) { h.Def().params.LoadY = 2; }, 48, 5,
     "(NS B.12.3.4, table B.2)"},
    // Forces in kN, kNm and the shift in mm.
    {"axial force", [](NsItemsHost& h) { h.Forces().axial = 123.4e3; }, 56, 2, "123.4"},
    {"moment about z", [](NsItemsHost& h) { h.Forces().momentZ = -12.5e3; }, 60, 2, "-12.5"},
    {"shift of the neutral axis", [](NsItemsHost& h) { h.Record().ENy = 0.005; }, 57, 2, "5"},
    {"force rows have no clause", [](NsItemsHost& h) { h.Forces().axial = 1.0; }, 56, 5, ""},
    // Item 64 by N against 1e-6: NtD 500 kN, NcD 400 kN.
    {"tension resistance without N", [](NsItemsHost& h) { h.Record().NtD = 500e3; }, 64, 2, "500"},
    {"tension symbol at N = 5e-7", [](NsItemsHost& h) { h.Forces().axial = 5e-7; }, 64, 1, "Nt,d"},
    {"tension clause at N = 1e-6", [](NsItemsHost& h) { h.Forces().axial = 1e-6; }, 64, 5, "(NS 12.2.2)"},
    {"compression symbol", [](NsItemsHost& h) { h.Forces().axial = 2e-6; }, 64, 1, "Nc,d"},
    {"compression resistance", [](NsItemsHost& h) {
         h.Forces().axial = 2e-6;
         h.Record().NcD = 400e3;
     }, 64, 2, "400"},
    {"compression description", [](NsItemsHost& h) { h.Forces().axial = 1.0; }, 64, 4,
     "Design compression resistance of the cross-section"},
    // Item 71: |My| over the resistance of the class: 30/60, 30/50, 30·1.1/(1e-4·235e3) = 1.40426.
    {"my in class 1", [](NsItemsHost& h) { TextsBending(h, 1); }, 71, 2, "0.5"},
    {"my in class 3", [](NsItemsHost& h) { TextsBending(h, 3); }, 71, 2, "0.6"},
    {"my in class 4", [](NsItemsHost& h) { TextsBending(h, 4); }, 71, 2, "1.40426"},
    {"my in class 4 without effective section", [](NsItemsHost& h) {
         TextsBending(h, 4);
         h.Record().CheckFlags = 16;
     }, 71, 2, "1.40426"},
    {"my in class 5", [](NsItemsHost& h) { TextsBending(h, 5); }, 71, 2, ""},
    {"my over a resistance of 0", [](NsItemsHost& h) {
         TextsBending(h, 1);
         h.Record().MplDY = 0.0;
     }, 71, 2, ""},
    {"Meff clause", TextsUnchanged, 70, 5, "(EC3 5.5.3)"},
    {"never shown, yet answered", [](NsItemsHost& h) { h.Record().MelDZ = 12e3; }, 77, 2, "12"},
};

TEST(NsItemsTexts, Columns)
{
    codefwtest::ExpectItemTexts(kTextCases);
}

// Without a unit service the values and units are empty; the strings stay.
TEST(NsItemsTexts, WithoutUnitService)
{
    NsItemsHost host;
    host.Record().Fy = 235e6;
    host.Record().Iw = 1e-8;
    host.tables.SetUnitService(nullptr);
    EXPECT_EQ(host.Text(3, 2), "");
    EXPECT_EQ(host.Text(3, 3), "");
    EXPECT_EQ(host.Text(45, 3), "");
    EXPECT_EQ(host.Text(3, 1), "fy");
}

struct GridCellCase {
    LONG row;
    LONG column;
    const char* text;
    LONG empty;
};

void ExpectGridCells(NsItemsHost& host, std::initializer_list<GridCellCase> cases, const char* state)
{
    for (const GridCellCase& c : cases) {
        LONG empty = -1;
        EXPECT_EQ(host.Cell(c.row, c.column, empty), c.text) << state << " " << c.row << "," << c.column;
        EXPECT_EQ(empty, c.empty) << state << " " << c.row << "," << c.column;
    }
}

// The moduli about y: Wpl 220.6 cm3, Wel 194.3 cm3, Weff 180 cm3; an asymmetric section has
// fibres 0.12 and 0.08 m about y with Iy 2.4e-5 m4: 2e-4 and 3e-4 m3.
void GridModuli(NsItemsHost& h, SHORT sectionClass, bool asymmetric)
{
    h.Record().SectionClass = sectionClass;
    h.Record().WplY = 220.6e-6;
    h.Record().WelY = 194.3e-6;
    h.Record().WeffY = 180e-6;
    h.Record().Aeff = 2.5e-3;
    h.Record().AvY = 1.5e-3;
    h.Section(18, asymmetric ? 0.12 : 0.1);
    h.Section(19, asymmetric ? 0.08 : 0.1);
    h.Section(21, 2.4e-5);
}

LONG GridColumnInfo(NsItemsHost& host, LONG column, LONG& flag) { return host.tables.TAB_Ultimate::GetColumnInfo(column, flag); }

TEST(NsItemsGrid, PlasticClass)
{
    NsItemsHost host;
    GridModuli(host, 1, true);
    ExpectGridCells(host,
                {{2, 1, "A", 0},
                 {2, 2, "", 1},
                 {2, 3, "mm2", 0},
                 {2, 4, "Cross-section area", 0},
                 {3, 2, "1500", 0},
                 {3, 1, "", 1},
                 {8, 1, "Wpl,y", 0},
                 {8, 2, "220600", 0},
                 {8, 3, "", 1},
                 {8, 4, "Plastic section modulus about the y axis", 0},
                 {10, 1, "iy", 0},
                 {15, 1, "tw", 0},
                 {19, 2, "300000", 0},
                 {5, 1, "", 1},
                 {1, 1, "", 1},
                 {21, 1, "", 1},
                 {8, 5, "", 1},
                 {-1, 1, "", 1}},
                "class 1");
    LONG flag = -1;
    EXPECT_EQ(GridColumnInfo(host, 19, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(GridColumnInfo(host, 3, flag), 1);
    EXPECT_EQ(flag, 0);
}

TEST(NsItemsGrid, ElasticClass)
{
    NsItemsHost symmetric;
    GridModuli(symmetric, 3, false);
    ExpectGridCells(symmetric, {{8, 1, "Wel,y", 0}, {8, 2, "194300", 0}, {8, 4, "Elastic section modulus about the y axis", 0}},
                "symmetric class 3");
    LONG flag = -1;
    EXPECT_EQ(GridColumnInfo(symmetric, 19, flag), 0);
    EXPECT_EQ(flag, 1);

    // Class 4 without its effective section counts as elastic.
    NsItemsHost asymmetric;
    GridModuli(asymmetric, 4, true);
    asymmetric.Record().CheckFlags = 16;
    ExpectGridCells(asymmetric,
                {{8, 1, "Wel,y,1", 0},
                 {8, 2, "200000", 0},
                 {8, 4, "Elastic section modulus about the y axis at the first extreme fibre", 0},
                 {19, 1, "Wel,y,2", 0},
                 {19, 2, "300000", 0},
                 {2, 1, "A", 0},
                 {2, 2, "", 1}},
                "asymmetric class 4 without effective section");
    EXPECT_EQ(GridColumnInfo(asymmetric, 19, flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(GridColumnInfo(asymmetric, 20, flag), 0);  // symmetric about z (no fibres given)
    EXPECT_EQ(flag, 1);
}

// About z: fibres 0.05 and 0.07 m, Iz 1.4e-6 m4: 2.8e-5 and 2e-5 m3.
TEST(NsItemsGrid, ElasticAboutZ)
{
    NsItemsHost host;
    host.Record().SectionClass = 3;
    host.Section(16, 0.05);
    host.Section(17, 0.07);
    host.Section(22, 1.4e-6);
    ExpectGridCells(host, {{9, 1, "Wel,z,1", 0}, {9, 2, "28000", 0}, {20, 1, "Wel,z,2", 0}, {20, 2, "20000", 0}},
                "class 3 about z");
    LONG flag = -1;
    EXPECT_EQ(GridColumnInfo(host, 20, flag), 1);
    EXPECT_EQ(flag, 0);
}

TEST(NsItemsGrid, EffectiveClass)
{
    NsItemsHost host;
    GridModuli(host, 4, true);
    ExpectGridCells(host,
                {{2, 1, "Aeff", 0},
                 {2, 2, "2500", 0},
                 {2, 4, "Effective area of the class 4 cross-section", 0},
                 {8, 1, "Weff,y", 0},
                 {8, 2, "180000", 0}},
                "class 4");
    LONG flag = -1;
    EXPECT_EQ(GridColumnInfo(host, 19, flag), 0);
    EXPECT_EQ(flag, 1);
}

// A class outside 1..4 has no modulus cells.
TEST(NsItemsGrid, NoClass)
{
    NsItemsHost host;
    GridModuli(host, 0, false);
    ExpectGridCells(host, {{8, 1, "", 1}, {8, 2, "", 1}, {9, 4, "", 1}, {2, 1, "A", 0}}, "class 0");
}

// Table 1 reports no rows; table 2 is one empty column.
TEST(NsItemsGrid, TableSizes)
{
    NsItemsHost host;
    LONG count = -1;
    EXPECT_EQ(host.tables.TAB_Ultimate::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(host.tables.TAB_Service::GetTableSize(count), 0);
    EXPECT_EQ(count, 1);
    for (const LONG column : {0, 3, 19, -1}) {
        LONG flag = -1;
        EXPECT_EQ(host.tables.TAB_Service::GetColumnInfo(column, flag), 0);
        EXPECT_EQ(flag, 1);
    }
    LONG row = 7;
    LONG empty = -1;
    EXPECT_EQ(host.tables.TAB_Service::GetCellText(8, 1, row, empty), "");
    EXPECT_EQ(empty, 1);
}

}  // namespace
