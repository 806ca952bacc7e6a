// When each row of the results table is shown: every condition at its boundaries, asked of the
// record, the definition and the host member at the moment of the call.
#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/results_table_fixture.h"

namespace {

using timberfwtest::TableState;

constexpr auto Results = timberfwtest::SetResults;
constexpr auto InFire = timberfwtest::SetFire;
constexpr auto WithForces = timberfwtest::SetHostForces;
constexpr auto AsCurved = timberfwtest::SetCurved;
void Compressed(TableState& s)
{
    Results(s);
    s.record.SigN0d = 1.5e6;
}
// A run stopped before its checks (member data not valid), the final results asked.
void Stopped(TableState& s)
{
    Results(s);
    WithForces(s, 5.0, 5.0, 5.0, 5.0, 5.0);
    s.record.CheckFlags = timberfw::kFlagDefinitionInvalid;
}
void WithFinalY(TableState& s) { timberfwtest::SetFinalYCheck(s, 0.0); }
void DispY(TableState& s) { timberfwtest::SetDispYCheck(s, 0.0); }

struct VisibilityCase {
    const char* name;
    void (*setup)(TableState&);
    SHORT row;
    int visible;
};

const VisibilityCase kCases[] = {
    // always
    {"headings, always", [](TableState&) {}, 0, 1},
    {"gamma M, always", [](TableState&) {}, 1, 1},
    {"f_m,k, always", [](TableState&) {}, 2, 1},
    {"service class, always", [](TableState&) {}, 12, 1},
    {"coefficients heading, always", [](TableState&) {}, 63, 1},
    {"k_m, always", [](TableState&) {}, 68, 1},
    // R
    {"forces heading without results", [](TableState&) {}, 36, 0},
    {"forces heading with results", Results, 36, 1},
    {"stresses heading with results", Results, 43, 1},
    {"ratio with results", Results, 105, 1},
    {"ratio without results", [](TableState&) {}, 105, 0},
    // R+N, R+My, R+Mz, R+Vy, R+Vz: strictly above 1e-12 in magnitude
    {"N in compression", [](TableState& s) { Results(s); WithForces(s, 5.0, 0, 0, 0, 0); }, 38, 1},
    {"N in tension", [](TableState& s) { Results(s); WithForces(s, -1e-11, 0, 0, 0, 0); }, 38, 1},
    {"N at 1e-12", [](TableState& s) { Results(s); WithForces(s, 1e-12, 0, 0, 0, 0); }, 38, 0},
    {"N without results", [](TableState& s) { WithForces(s, 5.0, 0, 0, 0, 0); }, 38, 0},
    {"My", [](TableState& s) { Results(s); WithForces(s, 0, 0, 0, -3.0, 0); }, 39, 1},
    {"My absent", [](TableState& s) { Results(s); WithForces(s, 5.0, 5.0, 5.0, 0, 5.0); }, 39, 0},
    {"Mz", [](TableState& s) { Results(s); WithForces(s, 0, 0, 0, 0, 3.0); }, 40, 1},
    {"Mz absent", [](TableState& s) { Results(s); WithForces(s, 5.0, 5.0, 5.0, 5.0, 0); }, 40, 0},
    {"Vy", [](TableState& s) { Results(s); WithForces(s, 0, 3.0, 0, 0, 0); }, 41, 1},
    {"Vy absent", [](TableState& s) { Results(s); WithForces(s, 5.0, 0, 5.0, 5.0, 5.0); }, 41, 0},
    {"Vz", [](TableState& s) { Results(s); WithForces(s, 0, 0, 3.0, 0, 0); }, 42, 1},
    {"Vz absent", [](TableState& s) { Results(s); WithForces(s, 5.0, 5.0, 0, 5.0, 5.0); }, 42, 0},
    {"axial stress in tension", [](TableState& s) { Results(s); WithForces(s, -10.0, 0, 0, 0, 0); }, 45, 1},
    {"axial stress at N 1e-12", [](TableState& s) { Results(s); WithForces(s, 1e-12, 0, 0, 0, 0); }, 45, 0},
    {"axial strength at N 1e-12", [](TableState& s) { Results(s); WithForces(s, 1e-12, 0, 0, 0, 0); }, 56, 0},
    {"strengths heading with N", [](TableState& s) { Results(s); WithForces(s, -10.0, 0, 0, 0, 0); }, 55, 1},
    {"strengths heading without N", [](TableState& s) { Results(s); WithForces(s, 0, 5.0, 5.0, 5.0, 5.0); }, 55, 0},
    {"f_m,y,d with My", [](TableState& s) { Results(s); WithForces(s, 0, 0, 0, 5.0, 0); }, 57, 1},
    {"f_m,z,d with Mz", [](TableState& s) { Results(s); WithForces(s, 0, 0, 0, 0, 5.0); }, 58, 1},
    // R+V
    {"f_v,d with Vy only", [](TableState& s) { Results(s); WithForces(s, 0, 2.0, 0, 0, 0); }, 59, 1},
    {"f_v,d with Vz only", [](TableState& s) { Results(s); WithForces(s, 0, 0, -2.0, 0, 0); }, 59, 1},
    {"f_v,d without shear", [](TableState& s) { Results(s); WithForces(s, 5.0, 0, 0, 5.0, 5.0); }, 59, 0},
    // rows 53 and 54 also need their section property
    {"tau y with property 24",
     [](TableState& s) { Results(s); WithForces(s, 0, 2.0, 0, 0, 0); s.model.section.properties[1][24] = 0.01; }, 53, 1},
    {"tau y without property 24",
     [](TableState& s) { Results(s); WithForces(s, 0, 2.0, 0, 0, 0); s.model.section.properties[1][25] = 0.01; }, 53, 0},
    {"tau y without Vy",
     [](TableState& s) { Results(s); WithForces(s, 0, 0, 2.0, 0, 0); s.model.section.properties[1][24] = 0.01; }, 53, 0},
    {"tau z with property 25",
     [](TableState& s) { Results(s); WithForces(s, 0, 0, 2.0, 0, 0); s.model.section.properties[1][25] = 0.01; }, 54, 1},
    {"tau z without property 25",
     [](TableState& s) { Results(s); WithForces(s, 0, 0, 2.0, 0, 0); s.model.section.properties[1][24] = 0.01; }, 54, 0},
    // F: IsFire equals 1
    {"fire heading in fire design", InFire, 14, 1},
    {"fire heading outside", [](TableState&) {}, 14, 0},
    {"fire heading with IsFire 2", [](TableState& s) { s.record.IsFire = 2; }, 14, 0},
    {"k_fi in fire design", InFire, 69, 1},
    {"k_mod,fi,m in fire design", InFire, 70, 1},
    {"charring depth in fire design", InFire, 25, 1},
    // F+RP, F-RP, F+RC
    {"perimeter, reduced properties", [](TableState& s) { InFire(s); s.record.FireReducedProps = 1; }, 35, 1},
    {"perimeter, reduced section", InFire, 35, 0},
    {"perimeter, reduced properties, no fire", [](TableState& s) { s.record.FireReducedProps = 1; }, 35, 0},
    {"d_ef, reduced section", InFire, 26, 1},
    {"d_ef, reduced properties", [](TableState& s) { InFire(s); s.record.FireReducedProps = 1; }, 26, 0},
    {"corner radius, round corners",
     [](TableState& s) { InFire(s); s.record.FireReducedProps = 1; s.record.FireRoundCorners = 1; }, 24, 1},
    {"corner radius, sharp corners", [](TableState& s) { InFire(s); s.record.FireReducedProps = 1; }, 24, 0},
    {"corner radius, reduced section", [](TableState& s) { InFire(s); s.record.FireRoundCorners = 1; }, 24, 0},
    // F44
    {"moisture, section kind 44", [](TableState& s) { InFire(s); s.model.section.shapeIndex = 44; }, 23, 1},
    {"moisture, section kind 43", [](TableState& s) { InFire(s); s.model.section.shapeIndex = 43; }, 23, 0},
    {"gap, section kind 44 without fire", [](TableState& s) { s.model.section.shapeIndex = 44; }, 31, 0},
    {"part width, section kind 44", [](TableState& s) { InFire(s); s.model.section.shapeIndex = 44; }, 28, 1},
    // R-F
    {"k_mod with results", Results, 67, 1},
    {"k_mod in fire design", [](TableState& s) { Results(s); InFire(s); }, 67, 0},
    {"k_h,t without results", [](TableState&) {}, 64, 0},
    {"k_ls with results", Results, 78, 1},
    // T(c)
    {"sigma_m,0,d, type 0", [](TableState& s) { AsCurved(s, 0); }, 48, 1},
    {"sigma_m,0,d, type 1", [](TableState& s) { AsCurved(s, 1); }, 48, 0},
    {"sigma_m,0,d, check off", [](TableState& s) { AsCurved(s, 0); s.definition.CodeData.CurveInts[0] = 0; }, 48, 0},
    {"sigma_m,0,d, no My", [](TableState& s) { AsCurved(s, 0); WithForces(s, 0, 0, 0, 1e-12, 0); }, 48, 0},
    {"sigma_m,0,d, fire", [](TableState& s) { AsCurved(s, 0); InFire(s); }, 48, 0},
    {"sigma_m,0,d, no material kind", [](TableState& s) { AsCurved(s, 0); s.model.material.integers[1] = 0; }, 48, 0},
    {"sigma_m,0,d, no curve entries",
     [](TableState& s) { AsCurved(s, 0); s.definition.CodeData.CurveInts.clear(); }, 48, 0},
    {"sigma_m,0,d, no curve type",
     [](TableState& s) { AsCurved(s, 0); s.definition.CodeData.CurveInts.resize(1); }, 48, 0},
    {"k_r, no curve type", [](TableState& s) { AsCurved(s, 1); s.definition.CodeData.CurveInts.resize(1); }, 73, 0},
    {"row 49, type 1", [](TableState& s) { AsCurved(s, 1); }, 49, 1},
    {"row 49, type 2", [](TableState& s) { AsCurved(s, 2); }, 49, 0},
    {"sigma_t,90,d, type 0", [](TableState& s) { AsCurved(s, 0); }, 50, 0},
    {"sigma_t,90,d, type 3", [](TableState& s) { AsCurved(s, 3); }, 50, 1},
    {"f_m,alpha,d, type 0", [](TableState& s) { AsCurved(s, 0); }, 60, 1},
    {"f_c,90,d, type 2", [](TableState& s) { AsCurved(s, 2); }, 61, 0},
    {"f_t,90,d, type 2", [](TableState& s) { AsCurved(s, 2); }, 62, 0},
    {"f_t,90,d, type 1", [](TableState& s) { AsCurved(s, 1); }, 62, 1},
    {"k_r, type 0", [](TableState& s) { AsCurved(s, 0); }, 73, 0},
    {"k_r, type 1", [](TableState& s) { AsCurved(s, 1); }, 73, 1},
    {"k_p, type 3", [](TableState& s) { AsCurved(s, 3); }, 77, 1},
    {"h_ap, type 2", [](TableState& s) { AsCurved(s, 2); }, 79, 1},
    {"h_ap, type 0", [](TableState& s) { AsCurved(s, 0); }, 79, 0},
    {"r_in, type 1", [](TableState& s) { AsCurved(s, 1); }, 80, 0},
    {"r_in, type 2", [](TableState& s) { AsCurved(s, 2); }, 80, 1},
    {"r_in, type 3", [](TableState& s) { AsCurved(s, 3); }, 80, 1},
    {"alpha, type 2", [](TableState& s) { AsCurved(s, 2); }, 81, 0},
    {"alpha, type 3", [](TableState& s) { AsCurved(s, 3); }, 81, 1},
    {"alpha, type 0", [](TableState& s) { AsCurved(s, 0); }, 81, 1},
    // B, BY, BZ
    {"buckling, compressed", Compressed, 82, 1},
    {"buckling, no compression stress", [](TableState& s) { Compressed(s); s.record.SigN0d = 0.0; }, 82, 0},
    {"buckling, without results", [](TableState& s) { Compressed(s); s.record.FinalResults = 0; }, 82, 0},
    {"buckling, neither direction",
     [](TableState& s) { Compressed(s); s.record.BuckYActive = 0; s.record.BuckZActive = 0; }, 82, 0},
    {"buckling, z only", [](TableState& s) { Compressed(s); s.record.BuckYActive = 0; }, 82, 1},
    {"buckling y, z only", [](TableState& s) { Compressed(s); s.record.BuckYActive = 0; }, 83, 0},
    {"buckling y", [](TableState& s) { Compressed(s); s.record.BuckZActive = 0; }, 90, 1},
    {"buckling z, y only", [](TableState& s) { Compressed(s); s.record.BuckZActive = 0; }, 91, 0},
    {"buckling z", [](TableState& s) { Compressed(s); s.record.BuckYActive = 0; }, 98, 1},
    // LB
    {"lateral buckling checked", [](TableState& s) { Results(s); s.definition.LaterBuck = 1; }, 99, 1},
    {"lateral buckling type 3", [](TableState& s) { Results(s); s.definition.LaterBuck = 3; }, 103, 0},
    {"lateral buckling skipped",
     [](TableState& s) { Results(s); s.definition.LaterBuck = 1; s.record.CheckFlags = timberfw::kFlagNoLateralBuckling; }, 100, 0},
    {"lateral buckling, another flag",
     [](TableState& s) { Results(s); s.definition.LaterBuck = 1; s.record.CheckFlags = 0x200 | 0x4; }, 101, 1},
    {"lateral buckling without results", [](TableState& s) { s.definition.LaterBuck = 1; }, 102, 0},
    // DI
    {"initial deflection on", [](TableState& s) { s.definition.CodeData.CheckSwitch = 1; }, 107, 1},
    {"initial deflection blank line", [](TableState& s) { s.definition.CodeData.CheckSwitch = 1; }, 109, 1},
    {"initial deflection off", [](TableState&) {}, 108, 0},
    // D(k)
    {"final y check", WithFinalY, 110, 1},
    {"final y verdict", WithFinalY, 112, 1},
    {"final y, another check", WithFinalY, 113, 0},
    {"final y, no case", [](TableState& s) { WithFinalY(s); s.record.Messages.CaseTextFinY.clear(); }, 111, 0},
    {"deflections heading, final y", WithFinalY, 106, 1},
    {"deflections heading, displacement only", DispY, 106, 0},
    {"displacements heading, displacement y", DispY, 122, 1},
    {"displacements heading, final y only", WithFinalY, 122, 0},
    {"displacement y rows", DispY, 127, 1},
    {"displacement x rows, y only", DispY, 124, 0},
    // never, with everything set
    {"row 11 never", [](TableState& s) { Results(s); InFire(s); }, 11, 0},
    {"row 37 never", [](TableState& s) { Results(s); WithForces(s, 5, 5, 5, 5, 5); }, 37, 0},
    {"row 44 never", [](TableState& s) { Results(s); WithForces(s, 5, 5, 5, 5, 5); }, 44, 0},
    {"row 51 never", [](TableState& s) { Results(s); WithForces(s, 5, 5, 5, 5, 5); }, 51, 0},
    {"row 52 never", [](TableState& s) { Results(s); WithForces(s, 5, 5, 5, 5, 5); }, 52, 0},
    // outside the table
    {"row -1", Results, -1, 0},
    {"row 129", Results, 129, 0},
};

class ResultsTableVisibilityTest : public timberfwtest::ResultsTableTest {};

TEST_F(ResultsTableVisibilityTest, EachConditionAtItsBoundaries)
{
    const TableState base = state_;
    for (const VisibilityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Prepare(base, c.setup);
        EXPECT_EQ(Visible(c.row), c.visible);
    }
}

// A run stopped before its checks keeps its rows, but shows none of its own values (its record
// holds a reset's k_m 0 and strengths of 1 Pa): the host's forces and material values stay.
TEST_F(ResultsTableVisibilityTest, AStoppedRunShowsNoValueItDidNotCompute)
{
    Stopped(state_);
    state_.record.FmYd = 1.0;
    Apply();
    constexpr SHORT kValue = 2, kUnit = 3;
    for (SHORT row : {13, 46, 57, 64, 67, 68, 78}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Visible(row), 1);
        EXPECT_EQ(Cell(row, kValue), "");
        EXPECT_EQ(Cell(row, kUnit), "");
        EXPECT_NE(Cell(row, 1), "");
    }
    EXPECT_NE(Cell(38, kValue), "");  // N, from the host
    EXPECT_NE(Cell(39, kUnit), "");
    EXPECT_NE(Cell(2, kValue), "");   // f_m,k, from the host
    for (SHORT flags : {SHORT{timberfw::kFlagHostDataFailed}, SHORT{timberfw::kFlagTaperNotGlulam}}) {
        state_.record.CheckFlags = flags;
        Apply();
        EXPECT_EQ(Cell(57, kValue), "");
    }
    state_.record.CheckFlags = timberfw::kFlagNoBuckling;  // a flag that does not stop the run
    Apply();
    EXPECT_EQ(Cell(57, kValue), "1e-06");
    EXPECT_EQ(Cell(68, kValue), "0");
}

// A row is the run's unless it says its value stands: one written without a word of it shows no
// value of a run that stopped, so that no reset value reads as computed.
TEST_F(ResultsTableVisibilityTest, ARowIsTheRunsUnlessItsValueStands)
{
    constexpr timberfw::ResultRow kPlain{99, timberfw::kRowFiveColumns};
    const timberfw::RowInputs in{context_, state_.record, state_.definition, nullptr};
    EXPECT_FALSE(timberfw::IsValueOfStoppedRun(in, kPlain));
    Stopped(state_);
    EXPECT_TRUE(timberfw::IsValueOfStoppedRun(in, kPlain));
    EXPECT_FALSE(timberfw::IsValueOfStoppedRun(in, timberfw::Standing(kPlain)));
}

// The answer follows the state at the moment of the call: nothing is kept between calls.
TEST_F(ResultsTableVisibilityTest, FollowsTheRecordAndTheHostAtEachCall)
{
    EXPECT_EQ(Visible(38), 0);
    state_.record.FinalResults = 1;
    EXPECT_EQ(Visible(38), 0);
    SetForces(7.0, 0, 0, 0, 0);
    EXPECT_EQ(Visible(38), 1);
    state_.record.FinalResults = 0;
    EXPECT_EQ(Visible(38), 0);
}

}  // namespace
