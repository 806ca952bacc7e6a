// woodfr's results table over states the tests fill: its groups by code, when each of its rows
// is shown at the boundaries of its rule, and the cells in which it differs from woodeu's table.
// Texts read "t" and their number; units cm, kN, MPa; four significant digits.
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_results.h"
#include "common/timberfw/module_catalogues.h"
#include "common/timberfw/tests/results_table_fixture.h"
#include "modules/woodfr/results/fr_result_rows.h"

namespace {

using timberfwtest::TableState;

// These names are function pointers, so FrResults and FrFire can stand directly in a setup slot of
// the tables below, whose type is void (*)(TableState&). A pointer call cannot use default
// arguments, so a call through these names has to write out every argument.
constexpr auto FrResults = timberfwtest::SetResults;
constexpr auto FrFire = timberfwtest::SetFire;
// The five numbers after the state are N, Vy, Vz, My and Mz, with forces in newtons: -5e3 is the
// -5 kN case. Compression is positive and tension negative.
constexpr auto FrForces = timberfwtest::SetHostForces;
// The second argument is the curve type: 0 single-tapered, 1 double-tapered, 2 curved, 3 pitched
// cambered.
constexpr auto FrCurved = timberfwtest::SetCurved;

// The groups written out by code, as the annex's table lists them.
TEST(FrResultRowsGroups, EveryRowCode)
{
    // One entry per code, 0 to 133, starting as the five-column group; the lists below then
    // overwrite the exceptions. They share no code, so their order does not matter: 1 titles row,
    // 10 headings, 9 full-width and 20 four-column rows leave 94 with five columns. A row inserted
    // into the table changes the size here and shifts every later code in the lists.
    std::vector<SHORT> expected(134, timberfw::kRowFiveColumns);
    expected[0] = timberfw::kRowTitles;
    for (int row : {14, 36, 43, 57, 65, 87, 104, 109, 111, 127}) expected[row] = timberfw::kRowHeading;
    for (int row : {88, 96, 114, 117, 120, 123, 126, 130, 133}) expected[row] = timberfw::kRowFullWidth;
    // From 112 on, the four-column rows come in pairs, each pair closed by a full-width row: 115
    // and 116 hold a final deflection and its limit, 117 the verdict.
    for (int row : {37, 38, 39, 40, 41, 42, 112, 113, 115, 116, 118, 119, 121, 122, 124, 125, 128, 129, 131, 132})
        expected[row] = timberfw::kRowFourColumns;
    for (SHORT row = 0; row <= 133; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(timberfw::GetRowGroup(row), expected[static_cast<std::size_t>(row)]);
    }
    // Codes just outside the table and the two ends of SHORT must give 0 and not read past the
    // table. The braces in SHORT{-1} keep the list's element type SHORT, so no value is converted
    // on its way to GetRowGroup.
    for (SHORT row : {SHORT{-1}, SHORT{134}, SHORT{32767}, SHORT{-32768}}) EXPECT_EQ(timberfw::GetRowGroup(row), 0);
    // The free function and the EC5_Results method must name the same last code, which is also the
    // size of the expected list less one.
    EXPECT_EQ(timberfw::LastRowCode(), 133);
    EXPECT_EQ(timberfw::EC5_Results().GetLastRowCode(), 133);
}

// woodeu's code of a row and woodfr's: five rows more from the torsion stresses on.
TEST(FrResultRowsGroups, WoodeuCodesInWoodfrsTable)
{
    // The pairs stand on both sides of each jump in the offset. It is 0 up to 54, 2 from 55, 3
    // from 67, 4 from 69 and 5 from 73, so codes 55, 56, 69, 72 and 77 of woodfr have no woodeu
    // counterpart. For example 66 + 2 = 68 and 67 + 3 = 70, which skips 69. The input -1 has to
    // come back as -1 and must not be shifted.
    const struct {
        SHORT eu;
        SHORT fr;
    } cases[] = {{0, 0},   {45, 45}, {54, 54}, {55, 57}, {62, 64}, {66, 68}, {67, 70},  {68, 71},
                 {69, 73}, {72, 76}, {73, 78}, {81, 86}, {82, 87}, {105, 110}, {128, 133}, {-1, -1}};
    // Both functions are asked for the same pair because shared code goes through RowOfBaseCode;
    // if it disagreed with FrRowOfEuCode, woodeu's names would read the wrong row in this module.
    for (const auto& c : cases) {
        EXPECT_EQ(woodfr::FrRowOfEuCode(c.eu), c.fr) << c.eu;
        EXPECT_EQ(timberfw::RowOfBaseCode(c.eu), c.fr) << c.eu;
    }
}

// One state and the rows it must show or hide. Rows in neither list are not checked, so an empty
// list claims nothing about that side. The setup is a plain function pointer, so a lambda given
// here cannot capture anything.
struct FrVisibilityCase {
    const char* name;
    void (*setup)(TableState&);
    std::vector<SHORT> shown;
    std::vector<SHORT> hidden;
};

// Builds the state in which the tapered-beam rows can appear; cases then break one condition after
// the call. FrResults alone leaves the My row 59 hidden, so the moment about y that these rows
// need comes with FrCurved, and the case without that moment overwrites the forces afterwards.
void FrGlulamBentAbout(TableState& s, LONG curveType)
{
    FrResults(s);
    FrCurved(s, curveType);
    // Kind 1 is glulam, 0 solid timber and 2 LVL. The LVL and solid timber cases set their own
    // kind after calling this helper, so their value wins.
    s.model.material.integers[1] = 1;
}

// Limits are tested from both sides: 1e-12 must stay hidden and 2e-12 must show, so the comparison
// is strictly greater, and negative values show that the sign is ignored. Among the curve types,
// rows 48, 62, 63 and 77 belong to type 0, rows 50, 78 to 82 and 84 to types 1 to 3, row 85 to
// types 2 and 3, and rows 49, 64 and 86 to every type but 2. IsFire 2 hides both the fire rows and
// those that need no fire, since one rule asks for 1 and the other for 0.
const FrVisibilityCase kFrVisibility[] = {
    {"nothing but the member data", [](TableState&) {}, {0, 1, 2, 10, 12, 13, 65, 71},
     {11, 14, 36, 37, 43, 44, 51, 52, 55, 56, 57, 69, 72, 109, 110, 111, 112}},
    {"results without forces", FrResults, {36, 43, 66, 67, 68, 69, 70, 83, 109, 110},
     {37, 38, 44, 51, 52, 55, 56, 57, 58, 59, 61, 72, 73, 87}},
    // A force is present above 1e-12 in magnitude.
    {"N at 1e-12", [](TableState& s) { FrResults(s); FrForces(s, 1e-12, 0, 0, 0, 0); }, {}, {38, 45, 57, 58}},
    {"N of -5 kN", [](TableState& s) { FrResults(s); FrForces(s, -5e3, 0, 0, 0, 0); }, {38, 45, 57, 58}, {39, 59}},
    {"My", [](TableState& s) { FrResults(s); FrForces(s, 0, 0, 0, -2e-12, 0); }, {39, 46, 59}, {38, 40, 60}},
    {"Mz", [](TableState& s) { FrResults(s); FrForces(s, 0, 0, 0, 0, 3.0); }, {40, 47, 60}, {39, 59}},
    {"Vy without its shear area", [](TableState& s) { FrResults(s); FrForces(s, 0, 3.0, 0, 0, 0); }, {41, 61},
     {42, 53, 54}},
    {"Vz", [](TableState& s) { FrResults(s); FrForces(s, 0, 0, 3.0, 0, 0); }, {42, 61}, {41}},
    // Torsion stresses of the record, above 1e-12 in magnitude.
    {"torsion stresses at 1e-12",
     [](TableState& s) { FrResults(s); s.record.TauTorYd = 1e-12; s.record.TauTorZd = -1e-12; }, {}, {55, 56, 72}},
    {"torsion stress in y", [](TableState& s) { FrResults(s); s.record.TauTorYd = 2e-12; }, {55, 72}, {56}},
    {"torsion stress in z", [](TableState& s) { FrResults(s); s.record.TauTorZd = -0.5e6; }, {56, 72}, {55}},
    {"torsion stresses without results", [](TableState& s) { s.record.TauTorYd = s.record.TauTorZd = 1e6; }, {},
     {55, 56, 72}},
    // Fire design is IsFire 1; the rows outside fire design need 0.
    {"fire design", [](TableState& s) { FrResults(s); FrFire(s); },
     {14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 30, 32, 33, 34, 73, 74, 75, 76},
     {23, 24, 28, 29, 31, 35, 66, 67, 68, 69, 70, 83}},
    {"reduced properties with the notional rate",
     [](TableState& s) { FrFire(s); s.record.FireReducedProps = 1; s.record.FireRoundCorners = 1; }, {24, 35}, {26}},
    {"reduced properties, one-dimensional rate", [](TableState& s) { FrFire(s); s.record.FireReducedProps = 1; },
     {35}, {24, 26}},
    {"IsFire 2", [](TableState& s) { FrGlulamBentAbout(s, 0); s.record.IsFire = 2; }, {},
     {14, 17, 25, 73, 66, 67, 68, 69, 70, 83, 48, 49, 62, 77}},
    // The tapered family: DoVerify 1, the curve type, My, no fire, a material other than solid.
    {"single-tapered glulam beam", [](TableState& s) { FrGlulamBentAbout(s, 0); },
     {48, 49, 62, 63, 64, 77, 86}, {50, 78, 79, 80, 81, 82, 84, 85}},
    {"double-tapered glulam beam", [](TableState& s) { FrGlulamBentAbout(s, 1); },
     {49, 50, 64, 78, 79, 80, 81, 82, 84, 86}, {48, 62, 63, 77, 85}},
    {"curved glulam beam", [](TableState& s) { FrGlulamBentAbout(s, 2); }, {50, 78, 79, 80, 81, 82, 84, 85},
     {48, 49, 62, 63, 64, 77, 86}},
    {"pitched cambered LVL beam", [](TableState& s) { FrGlulamBentAbout(s, 3); s.model.material.integers[1] = 2; },
     {49, 50, 64, 78, 79, 80, 81, 82, 84, 85, 86}, {48, 62, 63, 77}},
    {"solid timber", [](TableState& s) { FrGlulamBentAbout(s, 0); s.model.material.integers[1] = 0; }, {},
     {48, 49, 50, 62, 63, 64, 77, 78, 84, 85, 86}},
    {"check off", [](TableState& s) { FrGlulamBentAbout(s, 0); s.definition.CodeData.CurveInts[0] = 0; }, {},
     {48, 49, 62, 77}},
    {"no moment about y", [](TableState& s) { FrGlulamBentAbout(s, 0); FrForces(s, 0, 0, 0, 1e-12, 5.0); }, {},
     {48, 49, 62, 77}},
    // Column buckling: compression in the record and the direction's check.
    {"buckling about y",
     [](TableState& s) { FrResults(s); s.record.SigN0d = 1.0; s.record.BuckYActive = 1; s.record.BuckZActive = 0; },
     {87, 88, 89, 95}, {96, 97, 103}},
    {"buckling about z",
     [](TableState& s) { FrResults(s); s.record.SigN0d = 1.0; s.record.BuckYActive = 0; s.record.BuckZActive = 1; },
     {87, 96, 97, 103}, {88, 89, 95}},
    {"buckling without compression",
     [](TableState& s) { FrResults(s); s.record.BuckYActive = s.record.BuckZActive = 1; }, {}, {87, 88, 96}},
    // Lateral buckling: not LaterBuck 3, not flag 0x02.
    {"lateral buckling", [](TableState& s) { FrResults(s); s.definition.LaterBuck = 0; }, {104, 105, 108}, {}},
    {"lateral buckling off", [](TableState& s) { FrResults(s); s.definition.LaterBuck = 3; }, {}, {104, 105, 108}},
    {"lateral buckling not checked",
     [](TableState& s) { FrResults(s); s.definition.LaterBuck = 0; s.record.CheckFlags = timberfw::kFlagNoLateralBuckling; },
     {}, {104, 108}},
    // Deflections: the check's flag and its combination text.
    {"initial deflections", [](TableState& s) { s.definition.CodeData.CheckSwitch = 1; }, {112, 113, 114}, {111}},
    {"final deflection y", [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.01); }, {111, 115, 116, 117},
     {118, 121, 127}},
    {"final deflection y without its case",
     [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.01); s.record.Messages.CaseTextFinY.clear(); }, {},
     {111, 115, 117}},
    {"displacement y", [](TableState& s) { timberfwtest::SetDispYCheck(s, 0.01); }, {127, 131, 132, 133},
     {111, 128, 130}},
};

class FrResultRowsTest : public timberfwtest::ResultsTableTest {};

// Runs the visibility table. A failing row is reported with its code and the case's name, and the
// loop goes on, so one run lists all wrong rows.
TEST_F(FrResultRowsTest, VisibilityAtTheBoundariesOfEachRule)
{
    // A copy by value, taken before any case has changed the state. Each case is prepared from it,
    // so a force or flag set by one case cannot make a row visible in the next; a reference to
    // state_ would lose that.
    const TableState base = state_;
    for (const FrVisibilityCase& c : kFrVisibility) {
        SCOPED_TRACE(c.name);
        Prepare(base, c.setup);
        for (SHORT row : c.shown) EXPECT_EQ(Visible(row), 1) << row;
        for (SHORT row : c.hidden) EXPECT_EQ(Visible(row), 0) << row;
    }
    // These two codes are asked in the state left by the last case, displacement y, where results
    // rows are visible, so the 0 comes from the code being outside the table.
    for (SHORT row : {SHORT{-1}, SHORT{134}}) EXPECT_EQ(Visible(row), 0) << row;
}

// One cell and its exact text. In the ordinary rows column 1 is the symbol, 2 the value, 3 the
// unit, 4 the description and 5 the reference to the clause or standard.
struct FrCellCase {
    const char* name;
    void (*setup)(TableState&);
    SHORT row;
    SHORT column;
    const char* text;
};

// For cells whose text does not depend on anything a case sets, such as symbols, units and
// references.
void FrNone(TableState&) {}
// 10 kN of compression. The sign of N chooses what rows 45 and 58 read: SigN0d and the f_c,0,d
// texts here, SigT0d and the f_t,0,d texts under FrTension.
void FrCompression(TableState& s) { FrForces(s, 10e3, 0, 0, 0, 0); }
void FrTension(TableState& s) { FrForces(s, -10e3, 0, 0, 0, 0); }

// Inputs are in Pa and m, expected texts in the display units: 14.769e6 Pa reads 14.77 MPa after
// rounding to four digits, and a height of 0.8 m reads 80 cm. Row 49 changes its source with the
// curve type, SigMAlphad for type 0 and SigMApexd for type 1, together with symbol and clause. The
// ratio drops its sign, -0.8 reading 0.8, while the torsion stress keeps it. Row 17 takes the
// record's FireTime of 0.5 and not the 1.0 of the definition.
const FrCellCase kFrCells[] = {
    // gamma M: the member's outside fire design, 1 in it; the annex's description and clause
    {"gamma M", [](TableState& s) { s.definition.gammaM0 = 1.3; }, 1, 2, "1.3"},
    {"gamma M in fire", [](TableState& s) { s.definition.gammaM0 = 1.3; FrFire(s); }, 1, 2, "1"},
    {"gamma M description", FrNone, 1, 4, "t24615"},
    {"gamma M reference", FrNone, 1, 5, "[2.4.1]"},
    // the material standard of the host's material kind
    {"f_m,k of solid timber", [](TableState& s) { s.model.material.integers[1] = 0; }, 2, 5, "[EN 338]"},
    {"f_m,k of glulam", [](TableState& s) { s.model.material.integers[1] = 1; }, 2, 5, "[EN 1194]"},
    {"f_m,k of LVL", [](TableState& s) { s.model.material.integers[1] = 2; }, 2, 5, "[EN 14374]"},
    {"G_mean of kind 7", [](TableState& s) { s.model.material.integers[1] = 7; }, 10, 5, "[EN 14374]"},
    {"G_mean of glulam", [](TableState& s) { s.model.material.reals[3] = 720e6; }, 10, 2, "720"},
    {"service class 3", [](TableState& s) { s.definition.TimbClass = 3; }, 12, 2, "t21113"},
    // fire design: the resistance the run recorded, the annex's description of the protection
    {"fire resistance", [](TableState& s) { FrFire(s); s.record.FireTime = 0.5; s.definition.Fire_resist = 1.0; }, 17,
     2, "0.5"},
    {"fire resistance unit", FrFire, 17, 3, "h"},
    {"surface protection", [](TableState& s) { s.definition.Fire_surfprot = 10.0; }, 18, 2, "10"},
    {"surface protection description", FrNone, 18, 4, "t24614"},
    // notional rate 0.0007 m/min shown as 0.7 mm/min (reduced properties, notional rate)
    {"notional charring rate",
     [](TableState& s) { s.record.FireReducedProps = 1; s.record.FireRoundCorners = 1; s.record.FireBeta0 = 0.0007; },
     16, 2, "0.7"},
    // the axial stress as the engine stored it on the net section: 2.4 MPa, not 2.4 / 0.8
    {"tension stress", [](TableState& s) { FrTension(s); s.record.SigT0d = 2.4e6; s.definition.NetSectionFactor = 0.8; },
     45, 2, "2.4"},
    {"tension stress without net factor",
     [](TableState& s) { FrTension(s); s.record.SigT0d = 2.4e6; s.definition.NetSectionFactor = 0.0; }, 45, 2, "2.4"},
    {"compression stress", [](TableState& s) { FrCompression(s); s.record.SigN0d = 1.5e6; }, 45, 2, "1.5"},
    // tapered, curved and pitched beams: the annex's clauses
    {"sigma m,0,d reference", FrNone, 48, 5, "[6.4.2(2)]"},
    {"row 49, single-tapered", [](TableState& s) { FrCurved(s, 0); s.record.SigMAlphad = 11.9e6; }, 49, 2, "11.9"},
    {"row 49 symbol, single-tapered", [](TableState& s) { FrCurved(s, 0); }, 49, 1, "t21265"},
    {"row 49 reference, single-tapered", [](TableState& s) { FrCurved(s, 0); }, 49, 5, "[6.4.2(2)]"},
    {"row 49, double-tapered", [](TableState& s) { FrCurved(s, 1); s.record.SigMApexd = 9.1e6; }, 49, 2, "9.1"},
    {"row 49 symbol, double-tapered", [](TableState& s) { FrCurved(s, 1); }, 49, 1, "Sig_m,d"},
    {"row 49 description, double-tapered", [](TableState& s) { FrCurved(s, 1); }, 49, 4, "t21048"},
    {"row 49 reference, double-tapered", [](TableState& s) { FrCurved(s, 1); }, 49, 5, "[6.4.3(3)]"},
    {"sigma t,90,d reference", FrNone, 50, 5, "[6.4.3(6)]"},
    // the torsion stresses
    {"tau tor,y", [](TableState& s) { s.record.TauTorYd = 0.93586e6; }, 55, 2, "0.9359"},
    {"tau tor,y symbol", FrNone, 55, 1, "Tau tory,d"},
    {"tau tor,y unit", FrNone, 55, 3, "MPa"},
    {"tau tor,y description", FrNone, 55, 4, "t21484"},
    {"tau tor,y reference", FrNone, 55, 5, "[6.1.8]"},
    {"tau tor,y symbol in fire", FrFire, 55, 1, "Tau tory,d,fi"},
    {"tau tor,y reference in fire", FrFire, 55, 5, "t21426"},
    {"tau tor,z", [](TableState& s) { s.record.TauTorZd = -1.24615e6; }, 56, 2, "-1.246"},
    {"tau tor,z symbol", FrNone, 56, 1, "Tau torz,d"},
    {"tau tor,z description", FrNone, 56, 4, "t21485"},
    {"tau tor,z symbol in fire", FrFire, 56, 1, "Tau torz,d,fi"},
    {"tau tor,z reference in fire", FrFire, 56, 5, "t21426"},
    // design strengths under their new codes
    {"strengths heading", FrNone, 57, 0, "t21052"},
    {"f_c,0,d", [](TableState& s) { FrCompression(s); s.record.Fc0d = 14.769e6; }, 58, 2, "14.77"},
    {"f_c,0,d description", FrCompression, 58, 4, "t21058"},
    {"f_t,0,d description", FrTension, 58, 4, "t21059"},
    {"f_t,0,d reference in fire", [](TableState& s) { FrTension(s); FrFire(s); }, 58, 5, "t21427"},
    {"f_v,d", [](TableState& s) { s.record.Fvd = 1.53846e6; }, 61, 2, "1.538"},
    // woodfr's record holds its second shear strength where woodeu's holds f_m,alpha,d
    {"f_v,tor,d", [](TableState& s) { s.record.FmAlphad = 1.661538e6; }, 62, 2, "1.662"},
    {"f_v,tor,d symbol", FrNone, 62, 1, "t21270"},
    {"f_v,tor,d reference", FrNone, 62, 5, "[6.4.2]"},
    {"f_c,90,d reference", FrNone, 63, 5, "[6.4.2]"},
    {"f_t,90,d reference", FrNone, 64, 5, "[6.4.2]"},
    // factors
    {"coefficients heading", FrNone, 65, 3, "t21281"},
    {"k_h,z", [](TableState& s) { s.record.KhZ = 1.3; }, 68, 2, "1.3"},
    {"kl", [](TableState& s) { s.record.KlLength = 1.0517; }, 69, 2, "1.052"},
    {"kl symbol", FrNone, 69, 1, "kl"},
    {"kl unit", FrNone, 69, 3, ""},
    {"kl description", FrNone, 69, 4, "t24578"},
    {"kl reference", FrNone, 69, 5, "[3.4.(4)]"},
    {"k_mod", [](TableState& s) { s.record.Kmod = 0.8; }, 70, 2, "0.8"},
    {"k_m", [](TableState& s) { s.record.Km = 0.7; }, 71, 2, "0.7"},
    {"kshape", [](TableState& s) { s.record.KShape = 1.45; }, 72, 2, "1.45"},
    {"kshape symbol", FrNone, 72, 1, "kshape"},
    {"kshape description", FrNone, 72, 4, "t21100"},
    {"kshape reference", FrNone, 72, 5, "[6.1.8]"},
    {"k_fi", [](TableState& s) { s.record.Kfi = 1.15; }, 73, 2, "1.15"},
    {"k_mod,fi,m reference", [](TableState& s) { s.record.FireReducedProps = 1; }, 74, 5, "[EC5-1-2 , A.3]"},
    {"k_mod,fi,t reference", FrNone, 76, 5, "[EC5-1-2 , 4.2]"},
    {"km,alf", [](TableState& s) { s.record.KmAlf = 0.8861638; }, 77, 2, "0.8862"},
    {"km,alf symbol", FrNone, 77, 1, "km,alf"},
    {"km,alf description", FrNone, 77, 4, "t21100"},
    {"km,alf reference", FrNone, 77, 5, "[6.4.2]"},
    {"k_r", [](TableState& s) { s.record.Kr = 0.98; }, 78, 2, "0.98"},
    {"k_r reference", FrNone, 78, 5, "[6.4.3(5)]"},
    {"k_l reference", FrNone, 79, 5, "[6.4.3(4)]"},
    {"k_dis reference", FrNone, 80, 5, "[6.4.3(6)]"},
    {"k_vol reference", FrNone, 81, 5, "[6.4.3(6)]"},
    {"k_p reference", FrNone, 82, 5, "[6.4.3(8)]"},
    {"k_ls", [](TableState& s) { s.record.Kls = 1.1; }, 83, 2, "1.1"},
    {"k_ls reference", FrNone, 83, 5, "[6.7]"},
    {"h_ap", [](TableState& s) { s.record.Hap = 0.8; }, 84, 2, "80"},
    {"h_ap reference", FrNone, 84, 5, "[6.4.3(4)]"},
    {"r_in reference", FrNone, 85, 5, "[6.4.3(4)]"},
    {"alpha", [](TableState& s) { s.record.Alpha = 5.0; }, 86, 2, "5"},
    {"alpha unit", FrNone, 86, 3, "deg"},
    {"alpha reference", FrNone, 86, 5, "[6.4.3]"},
    // stability, ratio and deflections under their new codes
    {"buckling heading", FrNone, 87, 1, "t21064"},
    {"buckling y heading", FrNone, 88, 4, "t21067"},
    {"buckling length y", [](TableState& s) { s.definition.LengthFactor[0] = 5.0; }, 89, 2, "5"},
    {"built-up length y", [](TableState& s) { s.record.BuckLay = 1.2; s.record.BuckLefy = 5.0; }, 90, 2, "1.2"},
    {"built-up slenderness y reference", [](TableState& s) { s.record.BuckLay = 1.2; }, 91, 5, "t21290"},
    {"k_c,z", [](TableState& s) { s.record.Kcz = 0.12431; }, 103, 2, "0.1243"},
    {"lateral buckling heading", FrNone, 104, 2, "t21083"},
    {"k_crit", [](TableState& s) { s.record.KCrit = 0.92824; }, 108, 2, "0.9282"},
    {"ratio heading", FrNone, 109, 5, "t21090"},
    {"ratio", [](TableState& s) { s.record.MaxRatio = -0.8; }, 110, 2, "0.8"},
    {"deflections heading", FrNone, 111, 1, "t21184"},
    {"initial deflection y", [](TableState& s) { s.definition.CodeData.InitDeflY = 0.004; }, 112, 2, "0.4"},
    {"blank line", [](TableState& s) { s.definition.CodeData.CheckSwitch = 1; }, 114, 1, ""},
    // L/300 of 6 m = 0.02 m, 2 cm; 1.5 cm is within it
    {"final deflection y", [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.015); }, 115, 2, "1.5"},
    {"final deflection y limit", [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.015); }, 116, 2, "2"},
    {"final deflection y verdict", [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.015); }, 117, 3, "t21181"},
    {"final deflection y exceeded", [](TableState& s) { timberfwtest::SetFinalYCheck(s, 0.021); }, 117, 0, "t21182"},
    {"limit of divisor 0", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.FinLimitY = 0.0; }, 116,
     2, ""},
    {"displacement y limit", [](TableState& s) { timberfwtest::SetDispYCheck(s, 0.03); }, 132, 2, "4"},
    {"displacement y verdict", [](TableState& s) { timberfwtest::SetDispYCheck(s, 0.03); }, 133, 5, "t21181"},
    // headings answer every column; rows outside the table nothing
    {"fire heading, column 0", FrNone, 14, 0, "t21351"},
    {"fire heading, column 6", FrNone, 14, 6, "t21351"},
    {"fire heading, column -1", FrNone, 14, -1, "t21351"},
    {"titles, column 6", FrNone, 0, 6, ""},
    {"titles, column 5", FrNone, 0, 5, "t21004"},
    {"f_m,k, column 0", FrNone, 2, 0, ""},
    {"row 134", FrNone, 134, 1, ""},
};

// Cells are read without asking first whether the row is visible: the symbol of row 55 is expected
// with no torsion stress set, a state in which the row is hidden. Text and visibility are thus
// independent, and a change to a visibility rule should leave these expectations as they are.
TEST_F(FrResultRowsTest, CellsOfTheAnnexsRows)
{
    const TableState base = state_;
    for (const FrCellCase& c : kFrCells) {
        SCOPED_TRACE(c.name);
        // Starts again from the untouched copy, so a case states everything it needs beyond the
        // fixture's member data and the cases can be reordered.
        Prepare(base, c.setup);
        // The comparison is of characters only because Cell's side is a string object; between two
        // char pointers EXPECT_EQ would compare addresses.
        EXPECT_EQ(Cell(c.row, c.column), c.text);
    }
}

// Rows never shown still answer their cells; row 114 answers none.
TEST_F(FrResultRowsTest, NeverShownRowsAndTheBlankLine)
{
    // This switch makes the initial deflection rows 112 to 114 visible, which the check of row 114
    // below depends on.
    state_.definition.CodeData.CheckSwitch = 1;
    // Gives row 51 a value, 6e6 Pa or 6 MPa, to show that a hidden row still formats its number.
    state_.record.SigMyd2 = 6e6;
    for (SHORT row : {11, 37, 44, 51, 52}) EXPECT_EQ(Visible(row), 0) << row;
    EXPECT_EQ(Cell(11, 1), "t21106");
    EXPECT_EQ(Cell(37, 1), "t21018");
    // The symbol of row 37 is there but its value is empty, so a row can answer some columns and
    // leave others blank.
    EXPECT_EQ(Cell(37, 2), "");
    EXPECT_EQ(Cell(51, 2), "6");
    EXPECT_EQ(Visible(114), 1);
    // Row 114 is visible yet empty in every column, including -1 and 6 outside the normal range. A
    // heading behaves the other way: row 14 gives its text even in those columns.
    for (SHORT column = -1; column <= 6; ++column) EXPECT_EQ(Cell(114, column), "") << column;
}

// woodeu's report keys and short-results lines name rows by woodeu's codes: in woodfr's table
// they read the row of the same value (k_mod woodeu 67 -> 70, f_m,alpha,d slot 60 -> 62).
TEST_F(FrResultRowsTest, WoodeusReportKeysReadTheSameRowsHere)
{
    FrResults(state_);
    FrCurved(state_, 0);
    state_.record.Kmod = 0.8;
    // Differs from Kmod, 1.1 against 0.8, so a key that landed on the row of KhY would not produce
    // the expected text.
    state_.record.KhY = 1.1;
    state_.record.FmAlphad = 1.661538e6;
    Apply();
    const auto& report = timberfw::ThisCatalogues().mainReport;
    std::string first;
    std::string second;
    // ASSERT ends the test if the key is not answered, because the text in first would then say
    // nothing about this key. The same string is reused for the next key.
    ASSERT_EQ(report.Value(context_, "CoefKmod", first, second), 1);
    // The report joins symbol, value and unit as "symbol = value unit". k_mod has no unit, so its
    // text ends at the number, while the strength below ends in MPa.
    EXPECT_EQ(first, "t21117 = 0.8");
    ASSERT_EQ(report.Value(context_, "StresF_mad", first, second), 1);
    EXPECT_EQ(first, "t21270 = 1.662 MPa");
}

// The grid's one cell: the torsion constant 7.9e-5 m4 as 7900 cm4, written as a length.
TEST_F(FrResultRowsTest, GridCellIsTheTorsionConstant)
{
    // One m4 is 1e8 cm4, so 7.9e-5 becomes 7900. The plain length factor of 100 would give 0.0079,
    // so the expected text also checks that the fourth power is applied.
    state_.record.Itor = 7.9e-5;
    // Starts as true so that the false expected after the first call must have been written by it.
    // The second call then has to set it back to true for column 1, which has no text.
    bool empty = true;
    EXPECT_EQ(timberfw::GridCellText(context_, 5, 2, empty), "7900");
    EXPECT_FALSE(empty);
    EXPECT_EQ(timberfw::GridCellText(context_, 5, 1, empty), "");
    EXPECT_TRUE(empty);
}

}  // namespace
