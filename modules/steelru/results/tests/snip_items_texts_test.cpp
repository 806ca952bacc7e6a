// The text columns of the SNiP result items through the English language library: the title row,
// headings in every column, clauses and formulas that follow the record, the definition and the
// section, and the grid cells of table 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/codefw/testing/item_text_cases.h"
#include "modules/steelru/results/tests/snip_items_host.h"

namespace {

using steelru_test::SnipItemsHost;

using TextCase = codefwtest::ItemTextCase<SnipItemsHost>;

// Leaves the host as constructed, so the case shows what an untouched record, definition and set
// of forces give. Several cases use it as the default half of a pair: with LoadLevel untouched row
// 50 speaks of the lower flange, and with MisesPoint untouched row 98 prints Tz,max.
void NoChange(SnipItemsHost&) {}

// A case holds its name, the step that prepares the host, the item row, the column and the exact
// text expected. In the value rows, columns 1 to 5 carry the symbol, the value, the unit or
// verdict, the description or formula, and the clause. The cases rely on state not carrying over:
// the lower flange is expected right after a case that set LoadLevel to 1.
const TextCase kTextCases[] = {
    // The title row and headings.
    {"title of column 3", NoChange, 0, 3, "Unit / verdict"},
    {"no title of column 6", NoChange, 0, 6, ""},
    {"heading in column 7", NoChange, 10, 7, "Local stability"},
    {"heading in column 0", NoChange, 126, 0, "Result"},
    {"value row in column 7", NoChange, 12, 7, ""},
    // Language strings and literals of the value rows.
    {"symbol of Ry", NoChange, 1, 1, "Ry"},
    {"reference of Ry", NoChange, 1, 5, "[Table 51]"},
    {"symbol of a critical stress", NoChange, 45, 1, "Sigcry"},
    {"unit of a stress", NoChange, 35, 3, "MPa"},
    {"no unit of a factor", NoChange, 7, 3, ""},
    {"force rows have no clause", [](SnipItemsHost& h) { h.Forces().axial = 1e5; }, 25, 5, ""},
    {"the final row has no clause", NoChange, 127, 5, ""},
    {"web clause in bending about y", [](SnipItemsHost& h) { h.Record().StressState = 1; }, 14, 5, "[7.3]"},
    {"web clause with N and My", [](SnipItemsHost& h) { h.Record().StressState = 5; }, 17, 5, "[7.14-7.18]"},
    {"c1y with plastic bending", [](SnipItemsHost& h) { h.Record().StrengthRatios[15] = 0.4; }, 30, 1, "c1y"},
    {"its clause", [](SnipItemsHost& h) { h.Record().StrengthRatios[15] = 0.4; }, 30, 5, "[5.18]"},
    {"cy's table", NoChange, 30, 5, "[Table 66]"},
    {"load on the upper flange", [](SnipItemsHost& h) { h.Def().LoadLevel = 1; }, 50, 2, "Upper flange"},
    {"load on the lower flange", NoChange, 50, 4, "The load acts on the lower flange"},
    {"psi of a singly symmetric I", [](SnipItemsHost& h) { h.Record().SectionFamily = 20; }, 56, 5,
     "[Annex 7, table 81]"},
    {"psi of a doubly symmetric I", [](SnipItemsHost& h) { h.Record().SectionFamily = 1; }, 56, 5,
     "[Annex 7, table 77]"},
    {"limit slenderness in compression", [](SnipItemsHost& h) { h.Forces().axial = 1e5; }, 66, 5, "[6.15]"},
    {"limit slenderness in tension", [](SnipItemsHost& h) { h.Forces().axial = -1e5; }, 78, 5, "[6.16]"},
    // Check rows.
    {"check key", NoChange, 90, 1, "UFS[Nt]"},
    {"check formula", NoChange, 94, 4, "(My/Wyn + Mz/Wzn) / (Ry*gc1/gn)"},
    {"check clause", NoChange, 94, 5, "[5.17-(38)]"},
    {"local stability formula", NoChange, 89, 4, "Web: (hef/t)/Lam,uw;    Flange: (bef/tf)/Lam,uf"},
    {"equivalent stress with Ty", [](SnipItemsHost& h) { h.Record().MisesPoint = 1; }, 98, 4,
     "sqrt(Sig^2 + 3.0*Ty,max^2)/(1.15*Ry*gc1/gn)"},
    {"equivalent stress with Tz", NoChange, 98, 4, "sqrt(Sig^2 + 3.0*Tz,max^2)/(1.15*Ry*gc1/gn)"},
    {"plastic interaction with n = 1.5", [](SnipItemsHost& h) { h.Record().PlasticN = 1.5; }, 106, 4,
     "(N/An*Ry*gc1/gn)^1.5 + My/(cy*Wyn,min*Ry*gc1/gn)"},
    {"plastic interaction with n no number", [](SnipItemsHost& h) { h.Record().PlasticN = NAN; }, 108, 4,
     "(N/An*Ry*gc1/gn)^ + My/(cy*Wyn,min*Ry*gc1/gn) + Mz/(cz*Wzn,min*Ry*gc1/gn)"},
    {"shear factor alfa of 1.0", [](SnipItemsHost& h) { h.Def().ShearAlfa = 1.0; }, 111, 4,
     "Ty,max / (Rs*gc1/gn)"},
    {"shear factor alfa of 0.9", [](SnipItemsHost& h) { h.Def().ShearAlfa = 0.9; }, 112, 4,
     "(alfa*Tz,max) / (Rs*gc1/gn)"},
    {"gross area", [](SnipItemsHost& h) {
         // Section value 23 is the gross area. Whether the formula names A or Ared turns on this
         // value and WebLimits[6], so both are set; here they are the same 3e-3 and the text keeps
         // A.
         h.Section(23, 3e-3);
         h.Record().WebLimits[6] = 3e-3;
     }, 115, 4, "(N/(min(Fiy,Fiz)*A)) / (Ry*gc2/gn)"},
    {"reduced area", [](SnipItemsHost& h) {
         h.Section(23, 3e-3);
         // 2.5e-3 is less than the gross 3e-3, so the divisor is printed as Ared.
         h.Record().WebLimits[6] = 2.5e-3;
     }, 125, 4, "(N/(Fieyz*Ared)) / (Ry*gc2/gn)"},
    {"slenderness formula in tension", [](SnipItemsHost& h) { h.Forces().axial = -1e5; }, 114, 4,
     "max(Lamy/Lamy,max ; Lamz/Lamz,max)"},
    {"slenderness clause in tension", [](SnipItemsHost& h) { h.Forces().axial = -1e5; }, 114, 5, "[6.16]"},
    {"slenderness formula about z only", [](SnipItemsHost& h) {
         // A positive axial force is compression. In compression the formula follows the axes
         // checked, while the tension case above prints the ratios of both.
         h.Forces().axial = 1e5;
         // With y switched off only the z ratio is left. BucklingOnZ is not set here, so the case
         // also relies on a fresh record having it on.
         h.Record().BucklingOnY = 0;
     }, 114, 4, "Lamz/Lamz,max"},
    {"final row", NoChange, 127, 4, "Final utilisation: the largest ratio of the checks"},
};

TEST(SnipItemsTexts, Columns)
{
    codefwtest::ExpectItemTexts(kTextCases);
}

// Without the language library the strings are empty; composed texts keep their literals.
TEST(SnipItemsTexts, WithoutLanguageLibrary)
{
    SnipItemsHost host;
    // Has to come before the texts are read: the host starts with the language loaded, as the
    // cases above show.
    host.FreeLanguage();
    // The symbol of Ry is itself a language string, so nothing is left of it.
    EXPECT_EQ(host.Text(1, 1), "");
    // Only the words Web and Flange come from the library; the colons, the spacing and the ratios
    // are literals and stay.
    EXPECT_EQ(host.Text(89, 4), ": (hef/t)/Lam,uw;    : (bef/tf)/Lam,uf");
    // This formula has no language string in it and reads the same with or without the library.
    EXPECT_EQ(host.Text(90, 4), "(N/An) / (Ry*gc1/gn)");
}

// Grid table 1 reports no rows, yet a cell asked directly answers its text.
TEST(SnipItemsTexts, GridCells)
{
    SnipItemsHost host;
    // Starts at -1, so that the 0 expected after the first call shows that the call wrote it.
    LONG columns = -1;
    EXPECT_EQ(host.tables.TAB_Ultimate::GetTableSize(columns), 0);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(host.tables.TAB_Service::GetTableSize(columns), 0);
    EXPECT_EQ(columns, 0);
    // Equal distances to fibres 18 and 19 give one modulus about y, so row 8 is described without
    // naming a fibre.
    host.Section(18, 0.1);
    host.Section(19, 0.1);
    // The distances 0.05 and 0.07 differ, so there are two moduli about z: row 9 names the fibre
    // of the larger distance and row 20 that of the smaller.
    host.Section(16, 0.05);
    host.Section(17, 0.07);
    const struct {
        LONG row;
        LONG column;
        const char* text;
        // The expected flag: 1 where the cell has no text, 0 where it has.
        LONG empty;
    } cases[] = {
        {3, 4, "Cross-section area", 0},
        {8, 4, "Elastic section modulus about the y axis", 0},  // fibres 18 and 19 equal
        {9, 4, "Elastic section modulus about the z axis at the fibre of the larger distance", 0},
        {13, 1, "tf", 0},
        {15, 1, "tw", 0},
        {20, 4, "Elastic section modulus about the z axis at the fibre of the smaller distance", 0},
        {3, 1, "", 1},
        {5, 4, "", 1},
        {2, 4, "", 1},
        {21, 4, "", 1},
        {8, 5, "", 1},
    };
    for (const auto& c : cases) {
        // Both outputs start at -1, a value no case expects, so a call that left one unwritten
        // would fail.
        LONG row = -1;
        LONG empty = -1;
        EXPECT_EQ(host.tables.TAB_Ultimate::GetCellText(c.row, c.column, row, empty), c.text) << c.row << "," << c.column;
        // The row comes back as it was asked for, for blank cells too.
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(empty, c.empty) << c.row << "," << c.column;
    }
}

}  // namespace
