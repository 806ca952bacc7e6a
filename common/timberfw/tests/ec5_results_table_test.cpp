// The cells of the results table: groups, column rules, the value, unit and text of the rows,
// their fire and force variants, the grid cell and the report lines of a row. Values are stored
// in m, N and Pa and shown in the module's own units (cm 100, kN 0.001, MPa 1e-6) with four
// significant digits.
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/results_table_fixture.h"
#include "modules/woodeu/catalogue/ec5_named_lines.h"

namespace {

using timberfw::EC5_CalcRecord;
using timberfwtest::TableState;

// These aliases are constant function pointers, so a table row can name Fire directly as its
// setup, and a lambda can call it before changing further fields.
constexpr auto Fire = timberfwtest::SetFire;
// The arguments after the state are N, Vy, Vz, My and Mz, in N and N*m. For example, 3500.0 in the
// fourth place appears as 3.5 kN*m in row 39, and -2500.0 in the second as -2.5 in row 41.
constexpr auto Forces = timberfwtest::SetHostForces;
// The second argument is the curved type. Type 0 leaves My and the first curve switch set, which
// is why the cases for row 49 that expect the apex values under type 0 clear one of them after
// this call.
constexpr auto Curved = timberfwtest::SetCurved;
// Sets the flag without switching fire design on. The cases for rows 25 and 70 to 72 use it alone,
// which shows that their texts follow this flag and not IsFire.
void Reduced(TableState& s) { s.record.FireReducedProps = 1; }
// Negative N is tension. The sign selects the stress, strength, symbol and reference in rows 45
// and 56. A tiny positive force such as 1e-12 N still counts as tension there, so compression
// needs N above a tolerance.
void Tension(TableState& s) { Forces(s, -10.0, 0.0, 0.0, 0.0, 0.0); }
void Compression(TableState& s) { Forces(s, 10.0, 0.0, 0.0, 0.0, 0.0); }
// Takes the deflection in m. Against the limit of 0.02 m, 0.012 passes and 0.021 fails; cases that
// need a missing divisor clear FinLimitY after the call, because the helper sets up the check as a
// whole.
constexpr auto FinalY = timberfwtest::SetFinalYCheck;

// The final check in y without a value from the load cases.
void Unfounded(TableState& s)
{
    // The first mask names the final y check, and the zero second mask leaves it without a founded
    // value. Cases call this after FinalY, so 0.012 m is still in the record and the empty cell
    // must come from the state, not from a zero deflection.
    timberfw::StoreDeflectionStates(s.record, {timberfw::DeflectionCheckBit(timberfw::kCheckFinalY), 0});
}

// One expected cell. The setup changes a fresh copy of the base state, then the cell at row and
// column is compared with the text. An expected text made of t and digits is a text number
// answered by the test's language library; others, such as gM or [3.1.2], are literals.
struct CellCase {
    const char* name;
    // A plain function pointer, so lambdas in the table cannot capture anything; whatever a case
    // needs has to be written into the state it receives.
    void (*setup)(TableState&);
    // Row codes run from 0 to 128. The cases at -1 and 129 check that the codes just outside give
    // an empty text.
    SHORT row;
    // In a five-column row, 1 is the symbol, 2 the value, 3 the unit, 4 the description and 5 the
    // reference. Row 0 holds the headings of these columns. Columns 0 and 6 are empty there.
    SHORT column;
    // Compared exactly, so trailing zeros matter: 24e6 Pa must give 24 and not 24.0, and a cell
    // without content must give an empty string.
    const char* text;
};

// Inputs are in stored units and texts in shown units: a charring depth of 0.0245 m times 100
// gives 2.45, and 2.5e6 Pa times 1e-6 gives 2.5. Where two fields compete for a cell, a case often
// sets both to different values, so a wrong choice shows up as the other number. Limits are the
// member length over a divisor: 6.0 m / 250 = 0.024 m, shown as 2.4. When adding a case, set the
// fields that select the variant as well as the value; visibility is not checked here, because
// cells answer for hidden rows too.
const CellCase kCells[] = {
    // column headings
    {"heading 1", [](TableState&) {}, 0, 1, "t21000"},
    {"heading 5", [](TableState&) {}, 0, 5, "t21004"},
    {"heading column 0", [](TableState&) {}, 0, 0, ""},
    {"heading column 6", [](TableState&) {}, 0, 6, ""},
    // gamma M: 1.0 in fire design whatever the definition holds
    {"gamma M symbol", [](TableState&) {}, 1, 1, "gM"},
    {"gamma M", [](TableState& s) { s.definition.gammaM0 = 1.3; }, 1, 2, "1.3"},
    {"gamma M in fire", [](TableState& s) { s.definition.gammaM0 = 1.3; Fire(s); }, 1, 2, "1"},
    {"gamma M, IsFire 2", [](TableState& s) { s.definition.gammaM0 = 1.25; s.record.IsFire = 2; }, 1, 2, "1"},
    {"gamma M unit", [](TableState&) {}, 1, 3, ""},
    {"gamma M description", [](TableState&) {}, 1, 4, "t24579"},
    {"gamma M reference", [](TableState&) {}, 1, 5, "[2.3.3.2]"},
    // material values from the host, in MPa
    {"f_m,k symbol", [](TableState&) {}, 2, 1, "t21235"},
    {"f_m,k", [](TableState& s) { s.model.material.reals[15] = 24e6; }, 2, 2, "24"},
    {"f_m,k unit", [](TableState&) {}, 2, 3, "MPa"},
    {"f_m,k description", [](TableState&) {}, 2, 4, "t21242"},
    {"f_m,k reference", [](TableState&) {}, 2, 5, "[3.1.2]"},
    {"f_t,0,k", [](TableState& s) { s.model.material.reals[16] = 14e6; }, 3, 2, "14"},
    {"f_c,0,k", [](TableState& s) { s.model.material.reals[5] = 21e6; }, 4, 2, "21"},
    {"f_v,k", [](TableState& s) { s.model.material.reals[19] = 2.5e6; }, 5, 2, "2.5"},
    {"f_t,90,k", [](TableState& s) { s.model.material.reals[17] = 0.5e6; }, 6, 2, "0.5"},
    {"f_c,90,k", [](TableState& s) { s.model.material.reals[18] = 5.3e6; }, 7, 2, "5.3"},
    {"E_0,mean", [](TableState& s) { s.model.material.reals[2] = 11000e6; }, 8, 2, "11000"},
    {"E_0,05", [](TableState& s) { s.model.material.reals[11] = 7400e6; }, 9, 2, "7400"},
    {"G_mean", [](TableState& s) { s.model.material.reals[3] = 690e6; }, 10, 2, "690"},
    {"G_mean symbol", [](TableState&) {}, 10, 1, "t21239"},
    // states
    {"load duration, short", [](TableState& s) { s.definition.HostShortB = 1; }, 11, 2, "t21107"},
    {"load duration, other", [](TableState&) {}, 11, 2, "t21108"},
    {"load duration reference", [](TableState&) {}, 11, 5, "t21134"},
    {"service class 1", [](TableState& s) { s.definition.TimbClass = 1; }, 12, 2, "t21111"},
    {"service class 2", [](TableState& s) { s.definition.TimbClass = 2; }, 12, 2, "t21112"},
    {"service class 3", [](TableState& s) { s.definition.TimbClass = 3; }, 12, 2, "t21113"},
    {"service class 0", [](TableState& s) { s.definition.TimbClass = 0; }, 12, 2, "t21113"},
    {"service class -5", [](TableState& s) { s.definition.TimbClass = -5; }, 12, 2, "t21113"},
    {"service class unit", [](TableState& s) { s.definition.TimbClass = 1; }, 12, 3, ""},
    {"beta c", [](TableState& s) { s.record.BetaC = 0.2; }, 13, 2, "0.2"},
    {"beta c unit", [](TableState&) {}, 13, 3, ""},
    // fire design
    {"method, reduced section", Fire, 15, 4, "t21353"},
    {"method, reduced properties", [](TableState& s) { Fire(s); Reduced(s); }, 15, 4, "t21354"},
    {"method, round corners",
     [](TableState& s) { Fire(s); Reduced(s); s.record.FireRoundCorners = 1; }, 15, 4, "t21355"},
    {"method, flags 2 and 3",
     [](TableState& s) { Fire(s); s.record.FireReducedProps = 2; s.record.FireRoundCorners = 3; }, 15, 4, "t21355"},
    {"method value", [](TableState& s) { Fire(s); Reduced(s); }, 15, 2, ""},
    {"method unit", [](TableState& s) { Fire(s); Reduced(s); }, 15, 3, ""},
    {"method reference, reduced section", Fire, 15, 5, "t21405"},
    {"method reference, reduced properties", [](TableState& s) { Fire(s); Reduced(s); }, 15, 5, "t21414"},
    // 0.0007 m/min = 0.7 mm/min
    {"notional charring rate", [](TableState& s) { Fire(s); s.record.FireBetaN = 0.0007; }, 16, 2, "0.7"},
    {"charring rate unit", Fire, 16, 3, "mm/min"},
    {"charring rate symbol", Fire, 16, 1, "t21357"},
    {"charring rate reference", Fire, 16, 5, "t21415"},
    {"one-dimensional rate, round corners",
     [](TableState& s) {
         // The one-dimensional rate is expected when fire design, reduced properties and round
         // corners are set together; the cases with sharp corners or with flag value 2 expect the
         // notional rate instead.
         Fire(s);
         Reduced(s);
         s.record.FireRoundCorners = 1;
         // 0.00065 m/min is 0.65 mm/min, the expected text.
         s.record.FireBeta0 = 0.00065;
         // The competing rate; if row 16 read this field, the cell would show 0.8.
         s.record.FireBetaN = 0.0008;
     },
     16, 2, "0.65"},
    {"rate symbol, round corners",
     [](TableState& s) { Fire(s); Reduced(s); s.record.FireRoundCorners = 1; }, 16, 1, "t21356"},
    {"rate reference, round corners",
     [](TableState& s) { Fire(s); Reduced(s); s.record.FireRoundCorners = 1; }, 16, 5, "t21416"},
    {"notional rate, sharp corners",
     [](TableState& s) { Fire(s); Reduced(s); s.record.FireBeta0 = 0.00065; s.record.FireBetaN = 0.0008; }, 16, 2,
     "0.8"},
    {"notional rate, flags 2 and 1",
     [](TableState& s) {
         Fire(s);
         // The value 2 is deliberate. With 1 here and round corners 1, row 16 shows FireBeta0;
         // with 2 it shows FireBetaN. The method text in row 15 is more lenient and accepts flags
         // 2 and 3 as set.
         s.record.FireReducedProps = 2;
         s.record.FireRoundCorners = 1;
         // Would appear as 0.65 if the flag value 2 were treated like 1 in the choice of the rate.
         s.record.FireBeta0 = 0.00065;
         s.record.FireBetaN = 0.0008;
     },
     16, 2, "0.8"},
    {"fire resistance", [](TableState& s) { Fire(s); s.definition.Fire_resist = 0.5; }, 17, 2, "0.5"},
    {"fire resistance unit", Fire, 17, 3, "h"},
    {"fire resistance reference", [](TableState& s) { Fire(s); Reduced(s); }, 17, 5, "t21405"},
    {"surface protection", [](TableState& s) { Fire(s); s.definition.Fire_surfprot = 10.0; }, 18, 2, "10"},
    {"surface protection symbol", Fire, 18, 1, "tsurf"},
    {"surface protection unit", Fire, 18, 3, "min"},
    {"surface protection description", Fire, 18, 4, "t24578"},
    {"side 1 protected", [](TableState& s) { s.record.FireSideProt1 = 1; }, 19, 2, "t21365"},
    {"side 1 open, the others protected",
     [](TableState& s) { s.record.FireSideProt0 = s.record.FireSideProt2 = s.record.FireSideProt3 = 1; }, 19, 2,
     "t21366"},
    {"side 3 protected", [](TableState& s) { s.record.FireSideProt3 = 1; }, 20, 2, "t21365"},
    {"side 3 open", [](TableState& s) { s.record.FireSideProt1 = 1; }, 20, 2, "t21366"},
    {"side 2 protected", [](TableState& s) { s.record.FireSideProt2 = 1; }, 21, 2, "t21365"},
    {"side 2 open", [](TableState& s) { s.record.FireSideProt0 = 1; }, 21, 2, "t21366"},
    {"side 0 protected", [](TableState& s) { s.record.FireSideProt0 = 1; }, 22, 2, "t21365"},
    {"side 0 open", [](TableState& s) { s.record.FireSideProt2 = 1; }, 22, 2, "t21366"},
    {"side 0 symbol", [](TableState&) {}, 22, 1, "t21363"},
    {"side 2 symbol", [](TableState&) {}, 21, 1, "t21364"},
    {"moisture full", [](TableState& s) { s.record.MoisFull = 1; }, 23, 2, "t21370"},
    {"moisture not full", [](TableState&) {}, 23, 2, "t21371"},
    {"corner radius", [](TableState& s) { s.record.FireCornerR = 0.01; }, 24, 2, "1"},
    {"corner radius unit", [](TableState&) {}, 24, 3, "cm"},
    {"charring depth", [](TableState& s) { s.record.FireDchar = 0.0245; }, 25, 2, "2.45"},
    {"charring depth description", [](TableState&) {}, 25, 4, "t21375"},
    {"charring depth description, reduced properties", Reduced, 25, 4, "t21377"},
    {"charring depth reference", [](TableState&) {}, 25, 5, "t21404"},
    {"charring depth reference, reduced properties", Reduced, 25, 5, "t21409"},
    {"effective charring depth", [](TableState& s) { s.record.FireDef = 0.007; }, 26, 2, "0.7"},
    {"residual width", [](TableState& s) { s.record.FireB1 = 0.12; }, 27, 2, "12"},
    {"part width b", [](TableState& s) { s.record.FirePartB1b = 0.035; }, 28, 2, "3.5"},
    {"part width a", [](TableState& s) { s.record.FirePartB1a = 0.045; }, 29, 2, "4.5"},
    {"residual depth", [](TableState& s) { s.record.FireH1 = 0.2; }, 30, 2, "20"},
    {"gap", [](TableState& s) { s.record.FireGap1 = 0.02; }, 31, 2, "2"},
    // 0.0123 m2 = 123 cm2; 2e-5 m4 = 2000 cm4
    {"residual area", [](TableState& s) { s.record.FireA1 = 0.0123; }, 32, 2, "123"},
    {"residual area unit", [](TableState&) {}, 32, 3, "cm2"},
    {"residual I_y", [](TableState& s) { s.record.FireIy1 = 2e-5; }, 33, 2, "2000"},
    {"residual I_y unit", [](TableState&) {}, 33, 3, "cm4"},
    {"residual I_z", [](TableState& s) { s.record.FireIz1 = 4.5e-6; }, 34, 2, "450"},
    {"residual I_z symbol", [](TableState&) {}, 34, 1, "t21386"},
    {"perimeter", [](TableState& s) { s.record.FirePerimeter = 0.9; }, 35, 2, "90"},
    {"perimeter reference", [](TableState&) {}, 35, 5, "t21414"},
    // internal forces: four columns
    {"force title", [](TableState&) {}, 37, 1, "t21018"},
    {"force title value", [](TableState&) {}, 37, 2, ""},
    {"force title description", [](TableState&) {}, 37, 4, ""},
    {"N", [](TableState& s) { Forces(s, 12000.0, 0, 0, 0, 0); }, 38, 2, "12"},
    {"N unit", [](TableState&) {}, 38, 3, "kN"},
    {"N description", [](TableState&) {}, 38, 4, "t21028"},
    {"N column 5", [](TableState& s) { Forces(s, 12000.0, 0, 0, 0, 0); }, 38, 5, ""},
    {"My", [](TableState& s) { Forces(s, 0, 0, 0, 3500.0, 0); }, 39, 2, "3.5"},
    {"My unit", [](TableState&) {}, 39, 3, "kN*m"},
    {"Mz", [](TableState& s) { Forces(s, 0, 0, 0, 0, -1250.0); }, 40, 2, "-1.25"},
    {"Vy", [](TableState& s) { Forces(s, 0, -2500.0, 0, 0, 0); }, 41, 2, "-2.5"},
    {"Vz", [](TableState& s) { Forces(s, 0, 0, 4000.0, 0, 0); }, 42, 2, "4"},
    // stresses
    {"row 44", [](TableState& s) { s.record.ReservedD3 = 1.5e6; }, 44, 2, "1.5"},
    {"row 44 reference", [](TableState&) {}, 44, 5, "t21119"},
    {"compression stress", [](TableState& s) { Compression(s); s.record.SigN0d = 5e6; s.definition.NetSectionFactor = 0.8; },
     45, 2, "5"},
    {"compression symbol", Compression, 45, 1, "t21035"},
    {"compression symbol in fire", [](TableState& s) { Compression(s); Fire(s); }, 45, 1, "t21430"},
    {"compression description", Compression, 45, 4, "t21046"},
    {"compression reference", Compression, 45, 5, "t21120"},
    {"compression reference in fire", [](TableState& s) { Compression(s); Fire(s); }, 45, 5, "t21426"},
    // The engine stores the tension stress on the net section already: shown as stored, never
    // divided by the factor again (2.4 MPa, not 2.4 / 0.8 = 3 MPa).
    {"tension stress on the net section",
     [](TableState& s) { Tension(s); s.record.SigT0d = 2.4e6; s.record.SigN0d = 9e6; s.definition.NetSectionFactor = 0.8; },
     45, 2, "2.4"},
    {"axial stress of another force case",
     [](TableState& s) {
         Tension(s);
         // Set after Tension, so the helper cannot overwrite it. With force case 3 the row shows
         // SigN0d although N is negative, so the sign of N alone does not select the tension
         // stress.
         s.record.ForceCase = 3;
         // The value the row would show as 9 if it followed the sign of N.
         s.record.SigT0d = 9e6;
         // Shown with its sign, -1.6; unlike the governing ratio in row 105, a stress is not
         // reduced to its magnitude.
         s.record.SigN0d = -1.6e6;
         // Present to show that this stress is not divided by the factor either: -1.6 / 0.8 would
         // give -2.
         s.definition.NetSectionFactor = 0.8;
     },
     45, 2, "-1.6"},
    {"tension stress without a net-section factor",
     [](TableState& s) { Tension(s); s.record.SigT0d = 2.4e6; s.definition.NetSectionFactor = 0.0; }, 45, 2, "2.4"},
    {"tension symbol", Tension, 45, 1, "t21036"},
    {"tension symbol at N 1e-12", [](TableState& s) { Forces(s, 1e-12, 0, 0, 0, 0); }, 45, 1, "t21036"},
    {"tension symbol in fire", [](TableState& s) { Tension(s); Fire(s); }, 45, 1, "t21431"},
    {"tension description", Tension, 45, 4, "t21047"},
    {"tension reference", Tension, 45, 5, "t21125"},
    {"tension reference in fire", [](TableState& s) { Tension(s); Fire(s); }, 45, 5, "t21426"},
    {"sigma m,y", [](TableState& s) { s.record.SigMyGov = 8e6; s.record.SigMyd2 = 8e6; }, 46, 2, "8"},
    {"sigma m,y of the second fibre", [](TableState& s) { s.record.SigMyGov = 8e6; s.record.SigMyd2 = 8e6; }, 46, 4,
     "t21050"},
    {"sigma m,y of another formula", [](TableState& s) { s.record.SigMyGov = 8e6; s.record.SigMyd2 = 7e6; }, 46, 4,
     "t21048"},
    {"sigma m,y symbol", [](TableState&) {}, 46, 1, "t21037"},
    {"sigma m,y symbol in fire", Fire, 46, 1, "t21428"},
    {"sigma m,y reference", [](TableState&) {}, 46, 5, "t21122"},
    {"sigma m,y reference in fire", Fire, 46, 5, "t21426"},
    {"sigma m,z of the second fibre", [](TableState& s) { s.record.SigMzGov = 3e6; s.record.SigMzd2 = 3e6; }, 47, 4,
     "t21051"},
    {"sigma m,z of another formula", [](TableState& s) { s.record.SigMzGov = 3e6; s.record.SigMzd2 = -3e6; }, 47, 4,
     "t21049"},
    {"sigma m,z symbol in fire", Fire, 47, 1, "t21429"},
    {"sigma m,z symbol", [](TableState&) {}, 47, 1, "t21038"},
    {"tapered edge stress", [](TableState& s) { s.record.SigM0d = 7e6; }, 48, 2, "7"},
    {"tapered edge reference", [](TableState&) {}, 48, 5, "[5.2.3a]"},
    {"row 49, tapered edge", [](TableState& s) { Curved(s, 0); s.record.SigMAlphad = 6.5e6; s.record.SigMApexd = 9.1e6; },
     49, 2, "6.5"},
    {"row 49 symbol, tapered edge", [](TableState& s) { Curved(s, 0); }, 49, 1, "t21265"},
    {"row 49 description, tapered edge", [](TableState& s) { Curved(s, 0); }, 49, 4, "t21266"},
    {"row 49 reference, tapered edge", [](TableState& s) { Curved(s, 0); }, 49, 5, "[5.2.3b]"},
    {"row 49, apex", [](TableState& s) { Curved(s, 1); s.record.SigMAlphad = 6.5e6; s.record.SigMApexd = 9.1e6; }, 49, 2,
     "9.1"},
    {"row 49 symbol, apex", [](TableState& s) { Curved(s, 1); }, 49, 1, "Sig_m,d"},
    {"row 49 description, apex", [](TableState& s) { Curved(s, 1); }, 49, 4, "t21048"},
    {"row 49 reference, apex", [](TableState& s) { Curved(s, 1); }, 49, 5, "[5.2.4a]"},
    {"row 49, type 0 without My",
     [](TableState& s) { Curved(s, 0); Forces(s, 0, 0, 0, 0, 0); s.record.SigMApexd = 9.1e6; }, 49, 2, "9.1"},
    {"row 49, type 0 with the check off",
     [](TableState& s) { Curved(s, 0); s.definition.CodeData.CurveInts[0] = 0; s.record.SigMApexd = 9.1e6; }, 49, 2,
     "9.1"},
    {"sigma t,90", [](TableState& s) { s.record.SigT90d = 0.25e6; }, 50, 2, "0.25"},
    {"sigma m,y second fibre", [](TableState& s) { s.record.SigMyd2 = -6e6; }, 51, 2, "-6"},
    {"sigma m,z second fibre", [](TableState& s) { s.record.SigMzd2 = 4e6; }, 52, 2, "4"},
    {"sigma m,z second fibre description", [](TableState&) {}, 52, 4, "t21051"},
    {"tau y", [](TableState& s) { s.record.TauYd = 1.2e6; }, 53, 2, "1.2"},
    {"tau y symbol", [](TableState&) {}, 53, 1, "t21176"},
    {"tau y symbol in fire", Fire, 53, 1, "t21432"},
    {"tau y reference", [](TableState&) {}, 53, 5, "t21123"},
    {"tau y reference in fire", Fire, 53, 5, "t21426"},
    {"tau z", [](TableState& s) { s.record.TauZd = 0.8e6; }, 54, 2, "0.8"},
    {"tau z symbol in fire", Fire, 54, 1, "t21433"},
    {"tau z symbol", [](TableState&) {}, 54, 1, "t21177"},
    {"strengths heading, every column", [](TableState&) {}, 55, 3, "t21052"},
    {"f_c,0,d", [](TableState& s) { Compression(s); s.record.Fc0d = 21e6; s.record.Ft0d = 14e6; }, 56, 2, "21"},
    {"f_c,0,d symbol", Compression, 56, 1, "t21053"},
    {"f_c,0,d symbol in fire", [](TableState& s) { Compression(s); Fire(s); }, 56, 1, "t21434"},
    {"f_c,0,d description", Compression, 56, 4, "t21058"},
    {"f_c,0,d reference", Compression, 56, 5, "t21120"},
    {"f_c,0,d reference in fire", [](TableState& s) { Compression(s); Fire(s); }, 56, 5, "t21427"},
    {"f_t,0,d", [](TableState& s) { Tension(s); s.record.Fc0d = 21e6; s.record.Ft0d = 14e6; }, 56, 2, "14"},
    {"f_t,0,d symbol", Tension, 56, 1, "t21054"},
    {"f_t,0,d symbol in fire", [](TableState& s) { Tension(s); Fire(s); }, 56, 1, "t21435"},
    {"f_t,0,d description", Tension, 56, 4, "t21059"},
    {"f_t,0,d reference", Tension, 56, 5, "t21125"},
    {"f_t,0,d reference in fire", [](TableState& s) { Tension(s); Fire(s); }, 56, 5, "t21427"},
    {"f_m,y,d", [](TableState& s) { s.record.FmYd = 24e6; }, 57, 2, "24"},
    {"f_m,y,d symbol", [](TableState&) {}, 57, 1, "t21055"},
    {"f_m,y,d symbol in fire", Fire, 57, 1, "t21436"},
    {"f_m,y,d reference in fire", Fire, 57, 5, "t21427"},
    {"f_m,y,d reference", [](TableState&) {}, 57, 5, "t21122"},
    {"f_m,z,d", [](TableState& s) { s.record.FmZd = 22e6; }, 58, 2, "22"},
    {"f_m,z,d symbol in fire", Fire, 58, 1, "t21437"},
    {"f_m,z,d description", [](TableState&) {}, 58, 4, "t21060"},
    {"f_v,d", [](TableState& s) { s.record.Fvd = 1.8e6; }, 59, 2, "1.8"},
    {"f_v,d symbol", [](TableState&) {}, 59, 1, "t21057"},
    {"f_v,d symbol in fire", Fire, 59, 1, "t21438"},
    {"f_v,d reference in fire", Fire, 59, 5, "t21427"},
    {"f_v,d reference", [](TableState&) {}, 59, 5, "t21123"},
    {"f_m,alpha,d", [](TableState& s) { s.record.FmAlphad = 18.5e6; }, 60, 2, "18.5"},
    {"f_c,90,d", [](TableState& s) { s.record.Fc90d = 2.7e6; }, 61, 2, "2.7"},
    {"f_t,90,d", [](TableState& s) { s.record.Ft90d = 0.35e6; }, 62, 2, "0.35"},
    {"f_t,90,d reference", [](TableState&) {}, 62, 5, "[5.2.3d-e]"},
    // coefficients
    {"k_h,t", [](TableState& s) { s.record.KhT = 1.08; }, 64, 2, "1.08"},
    {"k_h,y", [](TableState& s) { s.record.KhY = 1.1; }, 65, 2, "1.1"},
    {"k_h,z", [](TableState& s) { s.record.KhZ = 1.3; }, 66, 2, "1.3"},
    {"k_h,z unit", [](TableState&) {}, 66, 3, ""},
    {"k_mod", [](TableState& s) { s.record.Kmod = 0.8; }, 67, 2, "0.8"},
    {"k_m", [](TableState& s) { s.record.Km = 0.7; }, 68, 2, "0.7"},
    {"k_fi", [](TableState& s) { s.record.Kfi = 1.25; }, 69, 2, "1.25"},
    {"k_mod,fi,m", [](TableState& s) { s.record.KmodFiM = 0.93; }, 70, 2, "0.93"},
    {"k_mod,fi,m reference, reduced properties", Reduced, 70, 5, "[EC5-1-2 , A.3]"},
    {"k_mod,fi,m reference", [](TableState&) {}, 70, 5, "[EC5-1-2 , 4.2]"},
    {"k_mod,fi,c reference, reduced properties", Reduced, 71, 5, "[EC5-1-2 , A.4]"},
    {"k_mod,fi,c reference", [](TableState&) {}, 71, 5, "[EC5-1-2 , 4.2]"},
    {"k_mod,fi,t reference, reduced properties", Reduced, 72, 5, "[EC5-1-2 , A.5]"},
    {"k_mod,fi,t", [](TableState& s) { s.record.KmodFiT = 0.91; }, 72, 2, "0.91"},
    {"k_r", [](TableState& s) { s.record.Kr = 0.98; }, 73, 2, "0.98"},
    {"k_l", [](TableState& s) { s.record.Kl = 1.05; }, 74, 2, "1.05"},
    {"k_dis", [](TableState& s) { s.record.Kdis = 1.4; }, 75, 2, "1.4"},
    {"k_vol", [](TableState& s) { s.record.Kvol = 0.85; }, 76, 2, "0.85"},
    {"k_p", [](TableState& s) { s.record.Kp = 0.035; }, 77, 2, "0.035"},
    {"k_ls", [](TableState& s) { s.record.Kls = 1.1; }, 78, 2, "1.1"},
    {"h_ap", [](TableState& s) { s.record.Hap = 0.8; }, 79, 2, "80"},
    {"h_ap unit", [](TableState&) {}, 79, 3, "cm"},
    {"r_in", [](TableState& s) { s.record.Rin = 12.0; }, 80, 2, "1200"},
    {"alpha", [](TableState& s) { s.record.Alpha = 5.5; }, 81, 2, "5.5"},
    {"alpha unit", [](TableState&) {}, 81, 3, "deg"},
    // buckling
    {"l_y", [](TableState& s) { s.definition.LengthFactor = {4.5, 2.25, 0.0, 0.0}; }, 84, 2, "4.5"},
    {"l_y unit", [](TableState&) {}, 84, 3, "m"},
    {"l_z", [](TableState& s) { s.definition.LengthFactor = {4.5, 2.25, 0.0, 0.0}; }, 92, 2, "2.25"},
    {"l_ef,y", [](TableState& s) { s.record.BuckLefy = 3.0; }, 85, 2, "3"},
    {"l_ef,y symbol", [](TableState&) {}, 85, 1, "t21072"},
    {"l_ef,y description", [](TableState&) {}, 85, 4, "t21080"},
    {"l_ef,y reference", [](TableState&) {}, 85, 5, "t21127"},
    {"built-up l_a,y", [](TableState& s) { s.record.BuckLefy = 3.0; s.record.BuckLay = 1.2; }, 85, 2, "1.2"},
    {"built-up l_a,y symbol", [](TableState& s) { s.record.BuckLay = 1.2; }, 85, 1, "t21287"},
    {"built-up l_a,y description", [](TableState& s) { s.record.BuckLay = 1.2; }, 85, 4, "t21289"},
    {"built-up l_a,y reference", [](TableState& s) { s.record.BuckLay = 1.2; }, 85, 5, "t21290"},
    {"lambda y", [](TableState& s) { s.record.LambdaY = 87.5; }, 86, 2, "87.5"},
    {"lambda y symbol", [](TableState&) {}, 86, 1, "t21065"},
    {"lambda y description", [](TableState&) {}, 86, 4, "t21078"},
    {"built-up lambda y", [](TableState& s) { s.record.LambdaY = 87.5; s.record.BuckLay = 1.2; }, 86, 2, "87.5"},
    {"built-up lambda y symbol", [](TableState& s) { s.record.BuckLay = 1.2; }, 86, 1, "t21284"},
    {"built-up lambda y description", [](TableState& s) { s.record.BuckLay = 1.2; }, 86, 4, "t21286"},
    {"built-up lambda y reference", [](TableState& s) { s.record.BuckLay = 1.2; }, 86, 5, "t21290"},
    {"built-up in z leaves y", [](TableState& s) { s.record.BuckLaz = 1.2; }, 86, 1, "t21065"},
    {"sigma c,crit,y", [](TableState& s) { s.record.SigCrY = 9.75e6; }, 87, 2, "9.75"},
    {"lambda rel,y", [](TableState& s) { s.record.LamRelY = 1.35; }, 88, 2, "1.35"},
    {"k_y", [](TableState& s) { s.record.Ky = 1.62; }, 89, 2, "1.62"},
    {"k_c,y", [](TableState& s) { s.record.Kcy = 0.42; }, 90, 2, "0.42"},
    {"buckling y title, every column", [](TableState&) {}, 83, 3, "t21067"},
    {"l_ef,z", [](TableState& s) { s.record.BuckLefz = 2.5; }, 93, 2, "2.5"},
    {"built-up l_a,z", [](TableState& s) { s.record.BuckLefz = 2.5; s.record.BuckLaz = 1.1; }, 93, 2, "1.1"},
    {"built-up l_a,z symbol", [](TableState& s) { s.record.BuckLaz = 1.1; }, 93, 1, "t21288"},
    {"l_ef,z symbol", [](TableState&) {}, 93, 1, "t21073"},
    {"lambda z", [](TableState& s) { s.record.LambdaZ = 120.3; }, 94, 2, "120.3"},
    {"lambda z unit", [](TableState&) {}, 94, 3, ""},
    {"built-up lambda z symbol", [](TableState& s) { s.record.BuckLaz = 1.1; }, 94, 1, "t21285"},
    {"lambda z symbol", [](TableState&) {}, 94, 1, "t21066"},
    {"sigma c,crit,z", [](TableState& s) { s.record.SigCrZ = 5.2e6; }, 95, 2, "5.2"},
    {"sigma c,crit,z description", [](TableState&) {}, 95, 4, "t21098"},
    {"lambda rel,z", [](TableState& s) { s.record.LamRelZ = 1.946; }, 96, 2, "1.946"},
    {"k_z", [](TableState& s) { s.record.Kz = 2.4; }, 97, 2, "2.4"},
    {"k_c,z", [](TableState& s) { s.record.Kcz = 0.21; }, 98, 2, "0.21"},
    {"l_ef lateral", [](TableState& s) { s.record.LatLef = 5.2; }, 100, 2, "5.2"},
    {"l_ef lateral unit", [](TableState&) {}, 100, 3, "m"},
    {"sigma m,crit", [](TableState& s) { s.record.LatSigMcrit = 45e6; }, 101, 2, "45"},
    {"lambda rel,m", [](TableState& s) { s.record.LatLambdaRel = 0.82; }, 102, 2, "0.82"},
    {"k_crit", [](TableState& s) { s.record.KCrit = 0.95; }, 103, 2, "0.95"},
    // governing ratio: its magnitude, and the member's verdict as reference
    {"governing ratio", [](TableState& s) { s.record.MaxRatio = -0.75; }, 105, 2, "0.75"},
    {"verdict, passes", [](TableState& s) { s.record.MaxRatio = 0.75; }, 105, 5, "t21801"},
    {"verdict, fails", [](TableState& s) { s.record.MaxRatio = 1.2; }, 105, 5, "t21802"},
    // A stopped run shows no ratio; its verdict is not checkable (text 21791 with the reason).
    {"governing ratio of a stopped run",
     [](TableState& s) { s.record.MaxRatio = 0.5; s.record.CheckFlags = timberfw::kFlagFireSectionGone; }, 105, 2,
     ""},
    {"verdict of a stopped run",
     [](TableState& s) { s.record.MaxRatio = 0.5; s.record.CheckFlags = timberfw::kFlagFireSectionGone; }, 105, 5,
     "t21791"},
    // deflections
    {"initial deflection y", [](TableState& s) { s.definition.CodeData.InitDeflY = 0.005; }, 107, 2, "0.5"},
    {"initial deflection y unit", [](TableState&) {}, 107, 3, "cm"},
    {"initial deflection y column 5", [](TableState& s) { s.definition.CodeData.InitDeflY = 0.005; }, 107, 5, ""},
    {"initial deflection z", [](TableState& s) { s.definition.CodeData.InitDeflZ = 0.0125; }, 108, 2, "1.25"},
    {"initial deflection z symbol", [](TableState&) {}, 108, 1, "t21205"},
    {"blank line", [](TableState& s) { s.definition.CodeData.CheckSwitch = 1; }, 109, 1, ""},
    {"final y", [](TableState& s) { FinalY(s, 0.012); }, 110, 2, "1.2"},
    // 6.0 m / 300 = 0.02 m = 2 cm
    {"final y limit", [](TableState& s) { FinalY(s, 0.012); }, 111, 2, "2"},
    {"final y limit unit", [](TableState& s) { FinalY(s, 0.012); }, 111, 3, "cm"},
    {"final y limit column 5", [](TableState& s) { FinalY(s, 0.012); }, 111, 5, ""},
    {"final y limit without a divisor", [](TableState& s) { FinalY(s, 0.012); s.definition.FinLimitY = 0.0; }, 111, 2,
     ""},
    {"final y passed", [](TableState& s) { FinalY(s, 0.012); }, 112, 1, "t21181"},
    {"final y passed, column 0", [](TableState& s) { FinalY(s, 0.012); }, 112, 0, "t21181"},
    {"final y failed", [](TableState& s) { FinalY(s, 0.021); }, 112, 4, "t21182"},
    // a check the load cases gave no value shows no value (the sum the record holds is partial),
    // and is not checkable (text 21791 with the reason)
    {"final y without a value",
     [](TableState& s) { FinalY(s, 0.012); Unfounded(s); }, 110, 2, ""},
    {"final y verdict without a value",
     [](TableState& s) { FinalY(s, 0.012); Unfounded(s); }, 112, 1, "t21791"},
    // without a divisor the check is not checkable (text 21791 with the reason)
    {"final y verdict without a divisor", [](TableState& s) { FinalY(s, 0.012); s.definition.FinLimitY = 0.0; }, 112, 1,
     "t21791"},
    {"inst y limit", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.InstLimitY = 200.0; }, 114, 2,
     "3"},
    {"inst y", [](TableState& s) { s.record.Messages.DeflInstY = 0.004; }, 113, 2, "0.4"},
    {"final z", [](TableState& s) { s.record.Messages.DeflFinZ = 0.009; }, 116, 2, "0.9"},
    {"final z limit", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.FinLimitZ = 250.0; }, 117, 2,
     "2.4"},
    {"inst z", [](TableState& s) { s.record.Messages.DeflInstZ = 0.0035; }, 119, 2, "0.35"},
    {"inst z limit", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.InstLimitZ = 400.0; }, 120, 2,
     "1.5"},
    {"displacement x", [](TableState& s) { s.record.Messages.DispX = 0.015; }, 123, 2, "1.5"},
    {"displacement x limit", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.DispLimitX = 500.0; },
     124, 2, "1.2"},
    {"displacement y", [](TableState& s) { s.record.Messages.DispY = 0.03; }, 126, 2, "3"},
    {"displacement y limit", [](TableState& s) { s.definition.MemberLength = 6.0; s.definition.DispLimitY = 150.0; },
     127, 2, "4"},
    {"displacement y symbol", [](TableState&) {}, 127, 1, "t21225"},
    {"displacement y passed",
     [](TableState& s) { timberfwtest::SetDispYCheck(s, 0.03); }, 128, 3, "t21181"},
    // outside the table
    {"row -1", [](TableState&) {}, -1, 1, ""},
    {"row 129", [](TableState&) {}, 129, 1, ""},
};

// Adds nothing to the fixture; it gives the cell tests a suite name of their own.
class ResultsTableCellTest : public timberfwtest::ResultsTableTest {};

TEST_F(ResultsTableCellTest, EachCellOfTheRows)
{
    // Copied before the first case, because the loop changes state_ again and again. Each case
    // starts from this copy, so neither fire flags nor forces of one case reach the next, and the
    // order of the table does not matter.
    const TableState base = state_;
    for (const CellCase& c : kCells) {
        // Many cases share a row and column, so the case name is what identifies a mismatch in the
        // output.
        SCOPED_TRACE(c.name);
        Prepare(base, c.setup);
        // A non-fatal check, so one run reports every wrong cell of the table and not just the
        // first.
        EXPECT_EQ(Cell(c.row, c.column), c.text);
    }
}

// The groups of the table, written out row by row.
TEST(ResultsTableGroupTest, EveryRowCode)
{
    // There are 129 entries for codes 0 to 128. Five columns is the default, and the lines below
    // overwrite the exceptions, so a new row code needs an entry here only if it belongs to
    // another group.
    std::vector<SHORT> expected(129, timberfw::kRowFiveColumns);
    expected[0] = timberfw::kRowTitles;
    for (int row : {14, 36, 43, 55, 63, 82, 99, 104, 106, 122}) expected[row] = timberfw::kRowHeading;
    // Rows 83 and 91 are the buckling titles and 109 is the blank line. The others are the
    // verdicts that close the deflection and displacement blocks.
    for (int row : {83, 91, 109, 112, 115, 118, 121, 125, 128}) expected[row] = timberfw::kRowFullWidth;
    // Each check from 110 on takes three codes: value, limit, verdict. For the final deflection in
    // y these are 110, 111 and 112; the first two have four columns and the third is full width.
    // Row 37 is a title, yet it belongs to the four-column group, so its text appears in column 1
    // only.
    for (int row : {37, 38, 39, 40, 41, 42, 107, 108, 110, 111, 113, 114, 116, 117, 119, 120, 123, 124, 126, 127})
        expected[row] = timberfw::kRowFourColumns;
    for (SHORT row = 0; row <= timberfw::kLastRowCode; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(timberfw::GetRowGroup(row), expected[row]);
    }
    // 0 is the answer for a code outside the table. The extremes of a signed 16-bit value are
    // included, so a lookup that indexes before checking its range would be caught here.
    for (SHORT row : {SHORT{-1}, SHORT{129}, SHORT{-32768}, SHORT{32767}}) EXPECT_EQ(timberfw::GetRowGroup(row), 0);
}

// The host's 32-bit arguments: only their low 16 bits count, taken as signed.
TEST_F(ResultsTableCellTest, HostArgumentsTakeTheirLow16Bits)
{
    // Index 19 is the value behind row 5; 2.5e6 Pa is shown as 2.5 MPa.
    state_.model.material.reals[19] = 2.5e6;
    // Tests in this fixture that change state_.model call this before reading cells. Those that
    // change only the record or the definition read them directly.
    Apply();
    // 65541 is 65536 + 5, so the low 16 bits are 5.
    EXPECT_EQ(timberfw::TableIndex(65541), 5);
    // 65535 is 0xFFFF, which reads as -1 when taken as signed. It therefore lies outside the table
    // and does not wrap to a valid row.
    EXPECT_EQ(timberfw::TableIndex(65535), -1);
    // The low half of 0x20080 is 0x0080, which is 128, the last row code.
    EXPECT_EQ(timberfw::TableIndex(0x20080), 128);
    EXPECT_EQ(Cell(timberfw::TableIndex(65541), 1), "t21236");
    EXPECT_EQ(Cell(timberfw::TableIndex(65541), 2), "2.5");
    // Visibility has to use the reduced code as well, or a row could have text but stay hidden.
    EXPECT_EQ(Visible(timberfw::TableIndex(65541)), 1);
    EXPECT_EQ(Cell(timberfw::TableIndex(65535), 1), "");
    EXPECT_EQ(Visible(timberfw::TableIndex(65535)), 0);
    // The reduced -1 gives group 0, in line with its empty cell and its visibility of 0.
    EXPECT_EQ(timberfw::GetRowGroup(timberfw::TableIndex(65535)), 0);
}

// A heading or full-width row answers its one text whatever column is asked; a five-column row
// has no column 6, a four-column row no column 5.
TEST_F(ResultsTableCellTest, ColumnsOfEachGroup)
{
    state_.record.IsFire = 1;
    // Columns 0 and 7 exist in no group, so they show that the column is ignored for one-text rows
    // and not merely accepted from 1 to 5.
    for (SHORT column : {0, 1, 5, 7}) {
        SCOPED_TRACE(column);
        // Row 14 stands for the headings and row 91 for the full-width rows; both groups must
        // ignore the column.
        EXPECT_EQ(Cell(14, column), "t21351");
        EXPECT_EQ(Cell(91, column), "t21068");
    }
    // Columns are counted from 1, so 0 and 6 are the first invalid ones on either side of a
    // five-column row.
    EXPECT_EQ(Cell(2, 6), "");
    EXPECT_EQ(Cell(2, 0), "");
    EXPECT_EQ(Cell(41, 5), "");
    // Column 4 still answers, so the empty column 5 above comes from the group of row 41 and not
    // from a row without texts.
    EXPECT_EQ(Cell(41, 4), "t21031");
}

// Rows never shown still answer their cells.
TEST_F(ResultsTableCellTest, NeverVisibleRowsAreAnswered)
{
    // Nonzero values are stored for rows 51 and 44, so these rows are not hidden merely because
    // there is nothing to show.
    state_.record.SigMyd2 = 6e6;
    state_.record.ReservedD3 = 2e6;
    // Selects text 21107 in row 11; without it the row would answer 21108.
    state_.definition.HostShortB = 1;
    const struct {
        SHORT row;
        SHORT column;
        const char* text;
    } cells[] = {{11, 1, "t21106"}, {11, 2, "t21107"}, {11, 4, "t21089"}, {37, 1, "t21018"},
                 {44, 1, "t21034"}, {44, 2, "2"},      {44, 4, "t21045"}, {51, 1, "t21039"},
                 {51, 2, "6"},      {51, 3, "MPa"},    {51, 5, "t21122"}, {52, 1, "t21040"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.row);
        // Checked next to the text on purpose: hiding a row must not empty its cells, so callers
        // that want to skip hidden rows have to ask for the visibility themselves.
        EXPECT_EQ(Visible(c.row), 0);
        EXPECT_EQ(Cell(c.row, c.column), c.text);
    }
}

// The value of a kind is converted by that kind's factor and formatted with its format kind;
// a plain value is formatted with kind 10 unconverted.
TEST_F(ResultsTableCellTest, ValuesGoThroughTheUnitService)
{
    state_.record.FireIy1 = 2e-5;
    state_.record.FireA1 = 0.0123;
    state_.record.BetaC = 0.2;
    // Row 111 needs both the length and the divisor. With FinLimitY at 0 its cell is empty, so no
    // format call would be expected and the count of one below would fail.
    state_.definition.MemberLength = 6.0;
    state_.definition.FinLimitY = 300.0;
    state_.model.material.reals[15] = 24e6;
    Apply();
    // Logging starts after Apply, so calls made while the state is set up are not in the log.
    units_->Log().StartLogging();
    const struct {
        SHORT row;
        // The trailing comma and space belong to the comparison: "1, " matches kind 1 but not an
        // argument list that begins with "10, ".
        const char* kind;  // the unit code the value is formatted with
    } cases[] = {{33, "1, "}, {32, "1, "}, {2, "9, "}, {13, "10, "}, {24, "1, "}, {38, "6, "}, {111, "7, "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Cleared for every row, so the count below belongs to this one cell.
        units_->Log().Clear();
        Cell(c.row, 2);
        const std::vector<std::string> formats = units_->Log().ArgsOf(host::UnitService::SlotFormat);
        // Fatal, because the next line reads the first entry. Exactly one call also means that the
        // value is not formatted twice.
        ASSERT_EQ(formats.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; the rest of the logged arguments is printed if it fails.
        EXPECT_EQ(formats[0].rfind(c.kind, 0), 0u) << formats[0];
    }
}

// In the host's units (SI: mm, MPa) the kinds follow the host's factors; plain values do not move.
TEST_F(ResultsTableCellTest, HostUnitsMoveKindValuesOnly)
{
    // Switches from the module's own units to the host's. The length shows the difference: 0.01 m
    // was 1 cm in row 24 and is now 10 mm.
    units_->SetUnitMode(1);
    state_.record.FireCornerR = 0.01;
    // Slenderness values have no unit. They must read the same in both modes, so a kind wrongly
    // assigned to row 94, 96 or 86 would change the text here.
    state_.record.LambdaZ = 120.3;
    state_.record.LamRelZ = 1.946;
    state_.record.LambdaY = 87.5;
    state_.model.material.reals[15] = 24e6;
    Apply();
    EXPECT_EQ(Cell(24, 2), "10");
    // The unit label has to change together with the number, or 10 would be read as 10 cm.
    EXPECT_EQ(Cell(24, 3), "mm");
    // MPa is the stress unit in both modes, so this kind value keeps its number.
    EXPECT_EQ(Cell(2, 2), "24");
    EXPECT_EQ(Cell(94, 2), "120.3");
    EXPECT_EQ(Cell(96, 2), "1.946");
    EXPECT_EQ(Cell(86, 2), "87.5");
}

// The grid shows the torsion constant in row 5, column 2: 3.2e-6 m4 = 320 cm4, formatted as cm.
TEST_F(ResultsTableCellTest, GridCell)
{
    // The factor is that of a length to the fourth power: 100^4 = 1e8, and 3.2e-6 times 1e8 is
    // 320.
    state_.record.Itor = 3.2e-6;
    units_->Log().StartLogging();
    // Preset to the opposite of the expected result, so the check fails if the function leaves the
    // flag alone.
    bool empty = true;
    EXPECT_EQ(timberfw::GridCellText(context_, 5, 2, empty), "320");
    EXPECT_FALSE(empty);
    const std::vector<std::string> formats = units_->Log().ArgsOf(host::UnitService::SlotFormat);
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].rfind("1, ", 0), 0u) << formats[0];
    // The direct neighbours of cell 5, 2 come first, then the origin and the codes just outside
    // the table, so the torsion constant cannot leak into another row or column.
    const struct {
        SHORT row;
        SHORT column;
    } others[] = {{5, 1}, {5, 3}, {4, 2}, {6, 2}, {0, 0}, {-1, 2}, {129, 2}};
    for (const auto& c : others) {
        SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.column));
        // Preset to false for the same reason as above: the function must set the flag itself on
        // its empty path.
        empty = false;
        EXPECT_EQ(timberfw::GridCellText(context_, c.row, c.column, empty), "");
        EXPECT_TRUE(empty);
    }
}

// Before the first calculation (record and definition as constructed) and with a context that
// holds nothing, every row answers; only the rows shown always are visible.
TEST_F(ResultsTableCellTest, ConstructedStateAnswersEveryRow)
{
    // Rows with no precondition. Row 11 is absent although it lies between listed rows, because it
    // is not shown; the rows that depend on fire, forces or checks stay at 0 here.
    std::vector<int> always(129, 0);
    for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 63, 68}) always[row] = 1;
    // Compared with context_, which has its services but a record as constructed, this one lacks
    // the language library, the unit service and the calculation data too. Both must give the same
    // visibility.
    const timberfw::EC5_Context empty;
    // Runs one code past the table at both ends.
    for (SHORT row = -1; row <= 129; ++row) {
        SCOPED_TRACE(row);
        // The range check comes first, so always[] is not indexed with -1 or 129; those codes
        // expect 0.
        const int expected = row >= 0 && row <= 128 ? always[row] : 0;
        EXPECT_EQ(Visible(row), expected);
        EXPECT_EQ(timberfw::IsResultRowVisible(empty, row), expected);
        for (SHORT column = 0; column <= 7; ++column) {
            // The results are dropped on purpose. This call and the next only have to return for
            // any row and column, including columns outside the groups, without relying on
            // services that are not there.
            Cell(row, column);
            timberfw::ResultCellText(empty, row, column);
        }
        // No value is formatted without a unit service.
        EXPECT_EQ(timberfw::ResultCellText(empty, row, 2), "");
        // Lines are built from several cells, so they are tried on the empty context as well,
        // again without looking at the result.
        timberfw::RowLine3(empty, row);
    }
    // The constructed value is 1 and not 0, so row 13 reads as a neutral factor before any
    // calculation.
    EXPECT_EQ(Cell(13, 2), "1");  // BetaC as constructed
    // Without a language library its texts are empty; literals and built-in unit labels stay.
    EXPECT_EQ(timberfw::ResultCellText(empty, 2, 1), "");
    EXPECT_EQ(timberfw::ResultCellText(empty, 14, 3), "");
    // The label comes from the module itself when there is no unit service, while the value next
    // to it stays empty.
    EXPECT_EQ(timberfw::ResultCellText(empty, 2, 3), "MPa");
    EXPECT_EQ(timberfw::ResultCellText(empty, 2, 5), "[3.1.2]");
    // The symbol gM is a literal and survives. The value and the unit are both empty, which leaves
    // the space after the equals sign and the one before the unit: two trailing spaces.
    EXPECT_EQ(timberfw::RowLine3(empty, 1), "gM =  ");
    // A heading gives an empty line, without an equals sign.
    EXPECT_EQ(timberfw::RowLine3(empty, 14), "");
}

// The report lines of a row: "symbol = value unit" and "symbol = value", empty while hidden.
struct NamedLineCase {
    // The key passed to RowLineByName. It does not always describe the quantity: GetLineMomMy
    // answers the effective charring depth, and GetLineForFvy answers h_ap. Go by the field set in
    // the setup, not by the name.
    const char* name;
    void (*setup)(TableState&);
    // The complete line, or an empty string where the setup leaves the row hidden.
    const char* line;
};

// Unlike the cell cases, a setup here must also make the row visible, for instance through Fire,
// Curved or FinalResults. The last cases store a value but miss that condition: FireB1 without
// fire, Kp under curved type 0, SigM0d under type 1. Lines of plain coefficients, such as 0.85 for
// Kvol, end after the value with no trailing space, so these names use the two-part form.
const NamedLineCase kNamedLines[] = {
    {"GetLineItem25", [](TableState& s) { Fire(s); s.record.FireDchar = 0.0245; }, "t21374 = 2.45 cm"},
    {"GetLineMomMy", [](TableState& s) { Fire(s); s.record.FireDef = 0.007; }, "t21376 = 0.7 cm"},
    {"GetLineItem27", [](TableState& s) { Fire(s); s.record.FireB1 = 0.12; }, "t21378 = 12 cm"},
    {"GetLineItem35", [](TableState& s) { Fire(s); Reduced(s); s.record.FirePerimeter = 0.9; }, "t21387 = 90 cm"},
    {"GetLineItem48", [](TableState& s) { Curved(s, 0); s.record.SigM0d = 7e6; }, "t21263 = 7 MPa"},
    {"GetLineItem56",
     [](TableState& s) { s.record.FinalResults = 1; Compression(s); s.record.Fc0d = 21e6; }, "t21053 = 21 MPa"},
    {"GetLineItem57",
     [](TableState& s) { s.record.FinalResults = 1; Forces(s, 0, 0, 0, 5.0, 0); s.record.FmYd = 24e6; },
     "t21055 = 24 MPa"},
    {"GetLineItem60", [](TableState& s) { Curved(s, 0); s.record.FmAlphad = 18.5e6; }, "t21270 = 18.5 MPa"},
    {"GetLineItem61", [](TableState& s) { Curved(s, 0); s.record.Fc90d = 2.7e6; }, "t21272 = 2.7 MPa"},
    {"GetLineCoefmy", [](TableState& s) { Curved(s, 1); s.record.Kvol = 0.85; }, "t21258 = 0.85"},
    {"GetLineBuckLamz", [](TableState& s) { Curved(s, 1); s.record.Kp = 0.035; }, "t21260 = 0.035"},
    {"GetLineForFvy", [](TableState& s) { Curved(s, 1); s.record.Hap = 0.8; }, "t21276 = 80 cm"},
    {"GetLineForFvz",
     [](TableState& s) {
         // The buckling cases set the final results flag and an axial stress besides the value
         // itself, since the line is empty while its row is hidden.
         s.record.FinalResults = 1;
         s.record.SigN0d = 1e6;
         // The first entry is the length in y and the second the one in z. They differ, so a line
         // that took the wrong axis would show 2 m instead of 4.5 m.
         s.definition.LengthFactor = {4.5, 2.0, 0.0, 0.0};
     },
     "t21070 = 4.5 m"},
    {"GetLineForPc", [](TableState& s) { s.record.FinalResults = 1; s.record.SigN0d = 1e6; s.record.SigCrY = 9.75e6; },
     "t21097 = 9.75 MPa"},
    // hidden rows give no line
    {"GetLineItem27", [](TableState& s) { s.record.FireB1 = 0.12; }, ""},
    {"GetLineBuckLamz", [](TableState& s) { Curved(s, 0); s.record.Kp = 0.035; }, ""},
    {"GetLineItem48", [](TableState& s) { Curved(s, 1); s.record.SigM0d = 7e6; }, ""},
};

TEST_F(ResultsTableCellTest, NamedRowLines)
{
    const TableState base = state_;
    for (const NamedLineCase& c : kNamedLines) {
        // The same name occurs with a visible and a hidden row, so the trace adds the expected
        // line to tell them apart.
        SCOPED_TRACE(std::string(c.name) + " " + c.line);
        Prepare(base, c.setup);
        // Starts with text in it, so the hidden cases prove that the output is overwritten with an
        // empty string and not just left alone.
        std::string out = "stale";
        // True means that the name is known. It is also returned for a hidden row, so callers must
        // look at the text to learn whether there is a line.
        EXPECT_TRUE(timberfw::RowLineByName(context_, c.name, out));
        EXPECT_EQ(out, c.line);
    }
    std::string out = "stale";
    // An unknown name is the one case here that returns false, and it clears the output as well,
    // so no old line is left for the caller.
    EXPECT_FALSE(timberfw::RowLineByName(context_, "GetLineItem99", out));
    EXPECT_EQ(out, "");
}

TEST_F(ResultsTableCellTest, RowLinesOfThreeAndTwoParts)
{
    // Makes rows 27 and 69 visible; without it both line functions would return empty strings.
    state_.record.IsFire = 1;
    state_.record.FireB1 = 0.12;
    state_.record.Kfi = 1.25;
    EXPECT_EQ(timberfw::RowLine3(context_, 27), "t21378 = 12 cm");
    // The two-part form leaves out the unit even where the row has one.
    EXPECT_EQ(timberfw::RowLine2(context_, 27), "t21378 = 12");
    EXPECT_EQ(timberfw::RowLine2(context_, 69), "t21389 = 1.25");
    // The three-part form adds its separating space before the unit even if the unit is empty,
    // hence the trailing space. Use the two-part form for coefficients if that space is unwanted.
    EXPECT_EQ(timberfw::RowLine3(context_, 69), "t21389 = 1.25 ");
    // The stored values remain, so the empty lines below come from the rows being hidden and not
    // from missing data.
    state_.record.IsFire = 0;
    EXPECT_EQ(timberfw::RowLine3(context_, 27), "");
    EXPECT_EQ(timberfw::RowLine2(context_, 69), "");
    // A code past the table counts as hidden and gives an empty line, not a bare equals sign.
    EXPECT_EQ(timberfw::RowLine3(context_, 129), "");
}

}  // namespace
