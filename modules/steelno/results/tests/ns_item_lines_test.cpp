// The lines over the result items: verification lines 1 to 4 and the value keys, records filled
// by hand. Language string n reads "S<n>"; the admissible ratio is 1 unless a case says
// otherwise; the unit service shows mm, m, kN, kNm and MPa. Formulas and clauses are those of
// the check rows 84 to 100.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steelno/results/tests/ns_lines_fixture.h"

namespace ns_item_lines_test {
namespace {

using steelno::CODE_Result;
using steelno::MembDefRecord;
using steelno::RES_Results;
using steelno_test::LinesColumn;
using steelno_test::kLinesCompression;
using steelno_test::LinesLateral;
using steelno_test::LineCase;
using steelno_test::NoFill;
using steelno_test::LinesNotCheckable;
using ItemLinesTest = steelno_test::NsLinesTest;

// UfsGoverning selects the ratio and its formula: 1 N, 2 My, 3 Mz, 4 N with My, 6 both moments.
// Selectors 7 and -1 give an empty line although a ratio is filled. For selector 1 the sign of the
// axial force picks the resistance: negative is tension (Ntd, S458), positive is compression (Ncd,
// S459). S317 appears only when the shear group has no check either; a shear check alone leaves
// this line empty.
const std::vector<LineCase> kLine1 = {
    {"no check of either group", NoFill, "S317"},
    {"only a shear check", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 2, r.UfsVz = 0.3; }, ""},
    {"N in tension", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 1, r.UfsN = 0.25; },
     "Nf/Ntd = 0.25 < 1   S458", -100000.0},
    {"N in compression", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 1, r.UfsN = 0.25; },
     "Nf/Ncd = 0.25 < 1   S459", 100000.0},
    {"My", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 2, r.UfsMy = 0.5; }, "Mfy/Md,y = 0.5 < 1   S460"},
    {"My above the limit", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 2, r.UfsMy = 1.25; },
     "Mfy/Md,y = 1.25 > 1   S460"},
    // Equality is no margin: '>'.
    {"My equal to the limit",
     [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 2, r.UfsMy = 0.95, r.RatioLimit = 0.95; },
     "Mfy/Md,y = 0.95 > 0.95   S460"},
    {"Mz", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 3, r.UfsMz = 0.4; }, "Mfz/Md,z = 0.4 < 1   S460"},
    // Class 3: rule A gives "n + my".
    {"N and My in class 3",
     [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 4, r.UfsNMy = 0.6, r.SectionClass = 3; },
     "n + my = 0.6 < 1   S462", 100000.0},
    {"biaxial bending in class 3",
     [](CODE_Result& r, MembDefRecord&) {
         // No axial force is passed for this case, and the expected formula has no n term: the sum
         // is my + mz alone.
         r.UfsGoverning = 6, r.UfsBiax = 0.7, r.SectionClass = 3, r.ForceCase = 3;
     },
     "my + mz = 0.7 < 1   S462"},
    {"selector beyond the table", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 7, r.UfsBiax = 0.7; }, ""},
    {"negative selector", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = -1, r.UfsN = 0.7; }, ""},
};

// The getter goes in as a member pointer, so one Check routine serves all four line getters, each
// with its own table.
TEST_F(ItemLinesTest, Line1AxialAndBending) { Check(&RES_Results::GetVerifLine1, kLine1); }

const std::vector<LineCase> kLine2 = {
    {"no shear check", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 2, r.UfsMy = 0.5; }, ""},
    {"Vy", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 1, r.UfsVy = 0.2; },
     "Vfy/Vd,y = 0.2 < 1   S461"},
    {"Vz alone beside no axial check", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 2, r.UfsVz = 0.3; },
     "Vfz/Vd,z = 0.3 < 1   S461"},
    {"Mz with Vy", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 4, r.UfsMzVy = 0.45; },
     "Mfz/(Md,z*(1-(2*Vfy/Vd,y-1)^2)) = 0.45 < 1   S463"},
    {"N, My and Vz", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 5, r.UfsNMyVz = 0.7; },
     "Mfy/(Md,yfl+(MNd,y-Md,yfl)*(1-(2*Vfz/Vd,z-1)^2)) = 0.7 < 1   (NS 12.2.8)"},
    {"selector beyond the table", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 6, r.UfsNMyVz = 0.7; },
     ""},
};

TEST_F(ItemLinesTest, Line2Shear) { Check(&RES_Results::GetVerifLine2, kLine2); }

const std::vector<LineCase> kLine3 = {
    {"no check of either kind", NoFill, "S317"},
    {"only the lateral-torsional check",
     [](CODE_Result& r, MembDefRecord&) { r.UfbLtActive = 1, r.UfbNMLt = 0.8; }, ""},
    {"N", [](CODE_Result& r, MembDefRecord&) { r.UfbGoverning = 1, r.UfbN = 0.4; },
     "Nf/min(Nkd,y;Nkd,z) = 0.4 < 1   S466", 100000.0},
    // The ratio compared is UfbMy: UfbN above the limit does not turn the sign.
    {"My compares its own ratio",
     [](CODE_Result& r, MembDefRecord&) { r.UfbGoverning = 2, r.UfbMy = 0.3, r.UfbN = 1.5; },
     "Mfy/Mb,d = 0.3 < 1   S468"},
    {"N and My below class 4",
     [](CODE_Result& r, MembDefRecord&) { r.UfbGoverning = 4, r.UfbNM = 0.9, r.ForceCase = 5, r.SectionClass = 2; },
     "nmax + ky*my = 0.9 < 1   S469", 100000.0},
    {"selector beyond the table", [](CODE_Result& r, MembDefRecord&) { r.UfbGoverning = 5, r.UfbNM = 0.9; }, ""},
};

TEST_F(ItemLinesTest, Line3MemberStability) { Check(&RES_Results::GetVerifLine3, kLine3); }

// The line depends on UfbLtActive being exactly 1. A filled UfbNMLt is not enough, and 2 does not
// count as active. Without an axial force the formula is the Meff one; compression with My
// switches to the interaction of n and my.
const std::vector<LineCase> kLine4 = {
    {"not active", [](CODE_Result& r, MembDefRecord&) { r.UfbNMLt = 0.8; }, ""},
    {"no axial force", [](CODE_Result& r, MembDefRecord&) { r.UfbLtActive = 1, r.UfbNMLt = 0.8; },
     "Meff/XLT*Md,y = 0.8 < 1   [EC3 5.5.3]"},
    {"compression with My, class 2",
     [](CODE_Result& r, MembDefRecord&) {
         // A ratio of 1.1 against the default limit of 1 makes this the case in the table that
         // turns the sign to '>'.
         r.UfbLtActive = 1, r.UfbNMLt = 1.1, r.ForceCase = 5, r.SectionClass = 2;
     },
     "n/Xz + kLT*my/XLT = 1.1 > 1   S469", 100000.0},
    {"any value but 1", [](CODE_Result& r, MembDefRecord&) { r.UfbLtActive = 2, r.UfbNMLt = 0.8; }, ""},
};

TEST_F(ItemLinesTest, Line4LateralTorsional) { Check(&RES_Results::GetVerifLine4, kLine4); }

// Value keys and what they show; the case's N is the host's axial force.
const std::vector<LineCase> kValueLines = {
    {"ForNf", LinesColumn, "S395 = 300 kN", kLinesCompression},
    {"ForNf", LinesColumn, ""},  // abs(N) not above 1e-6
    {"ForNd", LinesColumn, "S410 = 1200 kN", kLinesCompression},
    {"ForNd", LinesColumn, "S409 = 1500 kN", -100000.0},
    {"Forn", LinesColumn, "S475 = 0.25", kLinesCompression},  // 300 / 1200
    {"SectClass", LinesColumn, "S505 = 1", kLinesCompression},
    {"BuckLamby", LinesColumn, "S337 = 85.5", kLinesCompression},
    {"BuckLamby", [](CODE_Result& r, MembDefRecord& d) { LinesColumn(r, d), r.BuckActiveY = 0; }, "",
     kLinesCompression},
    {"Bucknz", LinesColumn, "S477 = 0.25", kLinesCompression},  // 300 / 1200
    {"BuckNkdz", LinesColumn, "S486 = 1200 kN", kLinesCompression},
    {"LatBuckLd", LinesLateral, "S365 = 3.5 m"},
    {"LatBuckLd", [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), r.CompressedFlange = 2; }, "S366 = 3.5 m"},
    {"LatBuckLd", [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), r.CompressedFlange = 0; }, ""},
    {"LatBuckC1", LinesLateral, "S367 = 1.132"},
    {"LatBuckC1", [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), d.params.LaterBuck = 0; }, ""},
    // A point not checkable keeps the host's forces but shows nothing of its record.
    {"ForNf", LinesNotCheckable, "S395 = 300 kN", kLinesCompression},
    {"SectClass", LinesNotCheckable, "", kLinesCompression},
    {"BuckLamby", LinesNotCheckable, "", kLinesCompression},
    {"Forn", LinesNotCheckable, "", kLinesCompression},
    {"MatFy", [](CODE_Result& r, MembDefRecord&) { r.Fy = 355e6; }, "S134 = 355 MPa"},
    {"MatFy", [](CODE_Result& r, MembDefRecord& d) { LinesNotCheckable(r, d), r.Fy = 355e6; }, ""},
    {"MatGm1", [](CODE_Result& r, MembDefRecord&) { r.GammaM1 = 1.1; }, "S437 = 1.1"},
    {"Class4Warning", NoFill, "S506"},
    {"Material", NoFill, "S306"},
    {"SectCheck", NoFill, "S267"},
    {"BuckCheck", NoFill, "S268"},
    {"MaterialName", NoFill, "S355"},
    // Class 1: the plastic moduli of grid rows 8 and 9, in the unit of section moduli.
    {"SModulusY", [](CODE_Result& r, MembDefRecord&) { r.WplY = 2.5e-4; }, "S492 = 250000 mm3"},
    {"SModulusZ", [](CODE_Result& r, MembDefRecord&) { r.SectionClass = 2, r.WplZ = 1.2e-4; }, "S493 = 120000 mm3"},
    {"VerifLine1", NoFill, "S317"},
    {"VerifLine4", NoFill, ""},
};

// Here the name of a case is the key handed to GetValueKey, not a free label as in the tables
// above, so renaming an entry changes what is asked for.
TEST_F(ItemLinesTest, ValueKeys)
{
    for (const LineCase& c : kValueLines) {
        // Prepare has to run before the query, since the expected line depends on the record and
        // axial force of this case and not on those of the case before.
        Prepare(c);
        // Starting from a non-empty string proves that the call clears the line where the expected
        // text is empty; an initially empty string would pass even if nothing were written.
        std::string line = "stale";
        // The second string is an output these keys must leave alone, so any write to it, even of
        // an empty text, shows up.
        std::string second = "untouched";
        // The return value is 1 for the empty lines too, so a caller cannot tell from it whether
        // there is something to show.
        EXPECT_EQ(results.GetValueKey(c.name, line, second), 1) << c.name;
        // The axial force is added to the message because a key can occur several times: ForNd
        // gives S410 in compression and S409 in tension.
        EXPECT_EQ(line, c.expected) << c.name << " " << c.N;
        EXPECT_EQ(second, "untouched") << c.name;
    }
}

}  // namespace
}  // namespace ns_item_lines_test
