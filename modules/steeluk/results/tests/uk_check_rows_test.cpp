// The ratio rows 104 to 132 with their literal formulas and clauses, and the verdict of the
// governing row 134 by the status and the ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/codefw/testing/item_text_cases.h"
#include "modules/steeluk/results/tests/uk_results_host.h"

namespace uk_check_rows_test {
namespace {

using steeluk_test::UkResultsHost;
using TextCase = codefwtest::ItemTextCase<UkResultsHost>;

// For cases whose text must come out of the host just as it is constructed, such as fixed labels
// and clauses.
void Unchanged(UkResultsHost&) {}
// A negative axial force is tension and a positive one compression. The size of 100 kN plays no
// part in the formulas; it only lies far from the 1e-6 at which the texts change over.
void Tension(UkResultsHost& h) { h.Forces().axial = -100e3; }
void Compression(UkResultsHost& h) { h.Forces().axial = 100e3; }
// Switches lateral-torsional buckling off in the definition. Flag 4 of the record has the same
// effect on row 130, and the table tries both ways.
void LtbOff(UkResultsHost& h) { h.Def().params.LaterBuck = 2; }

// Each case gives a name, a setup, the item, the column and the exact text. Column 1 is the
// symbol, 2 the value, 3 the unit, 4 the formula and 5 the clause. The blank that ends some
// clauses belongs to the expected text: row 105 has none, rows 106 and 108 have one. An axial
// force of exactly 1e-6 still reads as tension, so row 109 gives "Ft/Pt" there. Vb switches row
// 113 at either sign and without a tolerance, as -1e-9 shows.
const TextCase kRowCases[] = {
    {"label", Unchanged, 104, 1, "UFS[Nt]"},
    {"no unit", [](UkResultsHost& h) { h.Record().UfsNt = 0.5; }, 104, 3, ""},
    {"ratio", [](UkResultsHost& h) { h.Record().UfsNt = 0.5; }, 104, 2, "0.5"},
    {"tension formula", Unchanged, 104, 4, "Ft/Pt"},
    {"compression clause without a blank", Unchanged, 105, 5, "(4.8.3.2)"},
    {"moment clause with a blank", Unchanged, 106, 5, "(4.8.3.2) "},
    {"biaxial clause with a blank", Unchanged, 108, 5, "(4.8.3.2) "},
    {"axial and My in tension", Tension, 109, 4, "Ft/Pt + My/Mcy"},
    {"axial and My in tension, clause", Tension, 109, 5, "(4.8.2.2)"},
    {"axial and My at N = 1e-6", [](UkResultsHost& h) { h.Forces().axial = 1e-6; }, 109, 4, "Ft/Pt + My/Mcy"},
    {"axial and My in compression", Compression, 109, 4, "Fc/Pc + My/Mcy"},
    {"axial and My in compression, clause", Compression, 109, 5, "(4.8.3.2)"},
    {"axial and Mz in tension", Tension, 110, 4, "Ft/Pt + Mz/Mcz"},
    {"biaxial in compression", Compression, 111, 4, "Fc/Pc + My/Mcy + Mz/Mcz"},
    {"biaxial in tension", Tension, 111, 5, "(4.8.2.2)"},
    {"shear y", Unchanged, 112, 4, "Fvy/Pvy"},
    {"shear z without Vb", Unchanged, 113, 4, "Fvz/Pvz"},
    {"shear z clause without Vb", Unchanged, 113, 5, "(4.2.3)"},
    {"shear z with Vb", [](UkResultsHost& h) { h.Record().Vb = 300e3; }, 113, 4, "Fvz/Vb"},
    {"shear z with a negative Vb", [](UkResultsHost& h) { h.Record().Vb = -1e-9; }, 113, 5, "(4.4.5.2)"},
    {"member heading", [](UkResultsHost& h) { h.Record().GoverningUFB = 1; }, 114, 1, "Member buckling resistance"},
    {"flexural buckling", Unchanged, 115, 4, "Fc/min(Pcy,Pcz)"},
    {"clause of 4.8.3.3.2", Unchanged, 116, 5, "(4.8.3.3.2a)"},
    {"the same label in 4.8.3.3.3", Unchanged, 121, 1, "UFB[NyMy]"},
    {"clause of 4.8.3.3.3", Unchanged, 121, 5, "(4.8.3.3.3a)"},
    {"row 120", Unchanged, 120, 4, "(1+0.5*Fc/Pcy)/(1-Fc/Pcy)*my*Mymax/Mcy + (1+Fc/Pcz)/(1-Fc/Pcz)*mz*Mzmax/Mcz"},
    {"row 125", Unchanged, 125, 4,
     "(1+0.5*Fc/Pcy)/(1-Fc/Pcy)*my*Mymax/Mcy + (1+0.5*Fc/Pcz)/(1-Fc/Pcz)*mz*Mzmax/Mcz"},
    {"row 126", Unchanged, 126, 4, "Fc/Pcyz + my*Mymax/Mey + mz*Mzmax/Mez"},
    {"lateral-torsional", Unchanged, 127, 4, "mlt*Mlt/Mb"},
    {"lateral-torsional clause", Unchanged, 127, 5, "(4.3.6.2)"},
    {"row 130 with LTB", Unchanged, 130, 4, "Fc/Pcz + mlt*Mlt/Mb"},
    {"row 130 without LTB", LtbOff, 130, 4, "Fc/Pcz + 0.5*mlt*Mlt/Mb"},
    {"row 130 with flag 4", [](UkResultsHost& h) { h.Record().Flags = 4; }, 130, 4, "Fc/Pcz + 0.5*mlt*Mlt/Mb"},
    {"row 131 without LTB", LtbOff, 131, 4, "Fc/Pcz + 0.5*mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz"},
    {"row 131 with LTB", Unchanged, 131, 4, "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz"},
    // Kept as specified: the stray "*" before mz.
    {"row 132 as the host has it", Unchanged, 132, 4, "Fc/Pcz + mlt*Mlt/Mb + *mz*Mzmax/Mcz"},
    {"row 132 clause", Unchanged, 132, 5, "(4.8.3.3.1)"},
    {"governing label", Unchanged, 134, 1, "UF"},
    {"governing ratio", [](UkResultsHost& h) { h.Record().Ratio = 0.875; }, 134, 2, "0.875"},
    {"a ratio that is no number shows nothing",
     [](UkResultsHost& h) { h.Record().UfsMy = std::numeric_limits<double>::quiet_NaN(); }, 106, 2, ""},
};

TEST(UkCheckRows, FormulasAndClauses)
{
    codefwtest::ExpectItemTexts(kRowCases);
}

// A tension member without moments: Ft with the value of N, Pt of clause 4.6, no compression rows.
TEST(UkCheckRows, TensionMember)
{
    // The three values set below are all this test needs; the rest of the record stays as the host
    // made it.
    UkResultsHost h;
    // In newtons: -120e3 N prints as "-120" in kN. The symbol changes to "Ft", but the value keeps
    // its sign.
    h.Forces().axial = -120e3;
    h.Record().Pt = 600e3;
    // Row 109 shows only for a ratio above 1e-6, so this 0.2 is what makes it present below.
    h.Record().UfsNMy = 0.2;
    EXPECT_EQ(h.Text(72, 1), "Ft");
    EXPECT_EQ(h.Text(72, 2), "-120");
    EXPECT_EQ(h.Text(87, 1), "Pt");
    EXPECT_EQ(h.Text(87, 4), "Tension capacity");
    EXPECT_EQ(h.Text(87, 5), "(4.6)");
    // The buckling resistances Pcy, Pcz and Pcyz need N above 1e-6 with its sign, so a large
    // tension hides them just as no force does.
    for (const SHORT item : {88, 89, 90}) EXPECT_EQ(h.Present(item), 0) << item;
    EXPECT_EQ(h.Present(109), 1);
    // The ratio brings the row in, while the sign of N picks its formula: tension gives Ft/Pt
    // where compression would give Fc/Pc.
    EXPECT_EQ(h.Text(109, 4), "Ft/Pt + My/Mcy");
}

// The verdict of row 134 follows the status; a pass needs a ratio that is a number within the
// limit. "Not checkable: ..." carries the reason of the record.
TEST(UkCheckRows, VerdictsFollowTheStatus)
{
    // Every ordered comparison with a NaN is false. A verdict that only asked whether the ratio
    // exceeds the limit would therefore report a pass for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        LONG status;
        double ratio;
        const char* expected;
    };
    // The limit itself still passes: 1.0 is satisfied and 1.2 is not. The ratio can turn a passed
    // status into a failure, but never a failed one into a pass, as status 0 with 0.5 shows.
    // Status -1 has its own text whatever the small ratio says, and a status outside the known
    // ones gives an empty cell.
    const Case cases[] = {
        {"passed", 1, 0.8, "Satisfied"},
        {"passed at the limit", 1, 1.0, "Satisfied"},
        {"passed with a ratio above the limit", 1, 1.2, "Not satisfied"},
        {"passed with a ratio that is no number", 1, nan,
         "Not checkable: a check could not be evaluated for the forces at the point"},
        {"failed", 0, 1.2, "Not satisfied"},
        {"failed with a small ratio", 0, 0.5, "Not satisfied"},
        {"limit slenderness", -1, 0.5, "Limit slenderness exceeded"},
        {"not checkable", -2, 0.0, "Not checkable: the BS 5950 checks have no rule for the shape of the section"},
        {"unknown status", 7, 0.5, ""},
    };
    for (const Case& c : cases) {
        // A new host for each case, so that no status, ratio or reason carries over from the case
        // before.
        UkResultsHost h;
        h.Record().Status = c.status;
        h.Record().Ratio = c.ratio;
        // Set for every case, also the passing ones, to show that the stored reason appears only
        // with status -2. The NaN case has a passed status and answers with a text of its own
        // instead of this reason.
        h.Record().SetNotCheckableReason(21725);
        EXPECT_EQ(h.Text(134, 5), c.expected) << c.name;
    }
}

// With no reason in the record the prefix is still printed, with its trailing blank, so the cell
// never looks like the empty one of an unknown status.
TEST(UkCheckRows, NotCheckableWithoutReasonStillSaysSo)
{
    UkResultsHost h;
    h.Record().Status = -2;
    EXPECT_EQ(h.Text(134, 5), "Not checkable: ");
}

}  // namespace
}  // namespace uk_check_rows_test
