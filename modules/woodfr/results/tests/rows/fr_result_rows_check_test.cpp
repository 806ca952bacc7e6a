// Every row of woodfr's results table over the record of woodfr's check of three example members
// (examples/woodfr/, worked in its README): a normal beam with torsion and deflections, a column
// in fire and a single-tapered beam. The record is the engine's after its run, with the message
// mode the host sets before it reads the table (Reset(1)); texts read "t" and their number, units
// cm, kN, MPa, four significant digits.
#include <set>
#include <string>
#include <vector>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/timberfw/tests/results_table_fixture.h"
#include "modules/woodfr/fr_engine_profile.h"

namespace {

// One row as shown: its five cells; a heading or verdict row its one text in `symbol`.
struct FrShownRow {
    SHORT row;
    const char* symbol;
    const char* value = "";
    const char* unit = "";
    const char* description = "";
    const char* reference = "";
};

class FrRowsOfTheCheck : public timberfwtest::ResultsTableTest {
protected:
    FrRowsOfTheCheck() : engine_(&woodfr::FrEngineProfile()) {}

    // Runs woodfr's check of the member file's first point and hands its record, with the
    // deflections of the load cases when asked, to the table.
    void Check(const std::string& file, const MEMB_Definition& definition, bool deflections)
    {
        const auto model = timberfwtest::LoadTestMember(file);
        definition_ = definition;
        checkObjects_ = host::CreateMemberHostObjects(model);
        timberfwtest::BindMemberObjects(engine_, checkObjects_);
        engine_.BindUnits(units_.Get());
        engine_.BindMemberRecord(&definition_);
        status_ = engine_.CalcEngine_Run();
        if (deflections) {
            EXPECT_EQ(engine_.RecalcForCase(), 1);
        }
        state_.model = *model;
        state_.record = engine_.GetResultsRecord();
        state_.record.FinalResults = 1;
        state_.definition = definition_;
        Apply();
    }

    // The rows given are shown with these cells; every other row of 0 to 133 is hidden.
    void ExpectRows(const std::vector<FrShownRow>& rows)
    {
        std::set<SHORT> shown;
        for (const FrShownRow& r : rows) {
            SCOPED_TRACE(r.row);
            shown.insert(r.row);
            EXPECT_EQ(Visible(r.row), 1);
            const SHORT group = timberfw::GetRowGroup(r.row);
            if (group == timberfw::kRowHeading || group == timberfw::kRowFullWidth) {
                for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(Cell(r.row, column), r.symbol) << column;
                continue;
            }
            EXPECT_EQ(Cell(r.row, 1), r.symbol);
            EXPECT_EQ(Cell(r.row, 2), r.value);
            EXPECT_EQ(Cell(r.row, 3), r.unit);
            EXPECT_EQ(Cell(r.row, 4), r.description);
            EXPECT_EQ(Cell(r.row, 5), r.reference);
        }
        for (SHORT row = 0; row <= 133; ++row)
            if (shown.count(row) == 0) {
                EXPECT_EQ(Visible(row), 0) << row;
            }
    }

    timberfw::EC5_CalcEngine engine_;
    MEMB_Definition definition_;
    host::MemberHostObjects checkObjects_;
    SHORT status_ = 0;
};

// The titles and the nine material values of a member, with the standard of its material.
std::vector<FrShownRow> FrMaterialRows(const char* gammaM, const std::vector<const char*>& values, const char* standard)
{
    return {
        {0, "t21000", "t21001", "t21002", "t21003", "t21004"},
        {1, "gM", gammaM, "", "t24615", "[2.4.1]"},
        {2, "t21235", values[0], "MPa", "t21242", standard},
        {3, "t21234", values[1], "MPa", "t21241", standard},
        {4, "t21233", values[2], "MPa", "t21240", standard},
        {5, "t21236", values[3], "MPa", "t21243", standard},
        {6, "t21247", values[4], "MPa", "t21249", standard},
        {7, "t21248", values[5], "MPa", "t21250", standard},
        {8, "t21237", values[6], "MPa", "t21244", standard},
        {9, "t21238", values[7], "MPa", "t21245", standard},
        {10, "t21239", values[8], "MPa", "t21246", standard},
    };
}

std::vector<FrShownRow> FrJoined(std::vector<FrShownRow> rows, const std::vector<FrShownRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// solid_beam_torsion_c24.json: C24 100 x 300, L = 5 m, service class 2, kmod 0.8, gammaM 1.3; at
// mid-span Vy 2 kN, Vz 10 kN, Mx 1 kN m, My 15 kN m. Lateral buckling of the upper edge under a
// distributed load, and the final (L/150) and instantaneous (L/300) deflections in y of CO1.
//   kh: h = 300 >= 150 mm: kh,y = 1.0; b = 100 mm: kh,t = kh,z = (150/100)^0.2 = 1.08447
//   fm,y,d = 0.8 * 24 / 1.3 = 14.7692 MPa; fv,d = 0.8 * 2.5 / 1.3 = 1.53846 MPa
//   sigma_m,y,d = 15e3 / 1.5e-3 = 10 MPa (fibre 1; fibre 2 is -10: another value, text 21048)
//   torsion: tau_tor,z = 1.24615 MPa, tau_tor,y = 0.93586 MPa, k_shape = 1 + 0.15 * 3 = 1.45
//   l_ef = 0.9 * 5 + 2 * 0.3 = 5.1 m; G_0,05 = 0.69 * 7.4 / 11 = 0.464182 GPa
//   M_crit = pi / 5.1 * sqrt(0.464182e9 * 7.4e9 * 2.5e-5 * 7.9e-5) = 0.615998 * 82365.2 = 50736.9 N m
//   sigma_m,crit = 50736.9 / 1.5e-3 = 33.8246 MPa; lambda_rel,m = 0.84234; k_crit = 0.92824
//   governing: shear z with torsion (0.5 + 1.24615 / 1.45) / 1.53846 = 0.88362, passes (21801)
//   u_fin = 18 + 11.16 + 3.168 = 32.328 mm <= L/150 = 33.333 mm; u_inst = 13.8 mm <= L/300 = 16.667 mm
//   kl = 1 (not LVL), km = 0.7 (rectangle), k_ls = 1; no compression: no column buckling, so
//   beta_c keeps its start value 1 (0.2 of solid timber only where a column is checked)
TEST_F(FrRowsOfTheCheck, NormalBeamWithTorsionAndDeflections)
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(5.0);
    definition.LaterBuck = 0;
    definition.UppFlange = 1;
    definition.LoadY = 1;
    definition.TimbClass = 2;
    definition.DeflFlagsY = 0x1 | 0x4;
    definition.FinLimitY = 150.0;
    definition.InstLimitY = 300.0;
    Check("solid_beam_torsion_c24.json", definition, true);
    EXPECT_EQ(status_, 1);
    ExpectRows(FrJoined(FrMaterialRows("1.3", {"24", "14", "21", "2.5", "0.4", "5.3", "11000", "7400", "690"}, "[EN 338]"),
                        {
                            {12, "t21109", "t21112", "", "t21114", "t21135"},
                            {13, "t21099", "1", "", "t21100", "t21127"},
                            {36, "t21022"},
                            {39, "t21024", "15", "kN*m", "t21029"},
                            {41, "t21026", "2", "kN", "t21031"},
                            {42, "t21027", "10", "kN", "t21032"},
                            {43, "t21033"},
                            {46, "t21037", "10", "MPa", "t21048", "t21122"},
                            {55, "Tau tory,d", "0.9359", "MPa", "t21484", "[6.1.8]"},
                            {56, "Tau torz,d", "1.246", "MPa", "t21485", "[6.1.8]"},
                            {59, "t21055", "14.77", "MPa", "t21060", "t21122"},
                            {61, "t21057", "1.538", "MPa", "t21061", "t21123"},
                            {65, "t21281"},
                            {66, "t21115", "1.084", "", "t21116", "t21136"},
                            {67, "t21121", "1", "", "t21116", "t21136"},
                            {68, "t21124", "1.084", "", "t21116", "t21136"},
                            {69, "kl", "1", "", "t24578", "[3.4.(4)]"},
                            {70, "t21117", "0.8", "", "t21118", "t21137"},
                            {71, "t21093", "0.7", "", "t21094", "t21126"},
                            {72, "kshape", "1.45", "", "t21100", "[6.1.8]"},
                            {83, "t21262", "1", "", "t21261", "[6.7]"},
                            {104, "t21083"},
                            {105, "t21085", "5.1", "m", "t21088", "t21131"},
                            {106, "t21084", "33.82", "MPa", "t21086", "t21131"},
                            {107, "t21103", "0.8423", "", "t21104", "t21132"},
                            {108, "t21105", "0.9282", "", "t21087", "t21133"},
                            {109, "t21090"},
                            {110, "t21091", "0.8836", "", "t21092", "t21801"},
                            {111, "t21184"},
                            {115, "t21202", "3.233", "cm", "t21210"},
                            {116, "t21208", "3.333", "cm", "t21214"},
                            {117, "t21181"},
                            {118, "t21200", "1.38", "cm", "t21212"},
                            {119, "t21206", "1.667", "cm", "t21216"},
                            {120, "t21181"},
                        }));
}

// glulam_column_in_fire.json: GL24h 180 x 240, L = 3 m about both axes, N = 150 kN after 0.5 h of
// fire on four faces, reduced cross-section method (woodeu's README steps 1 to 6, the annex's k_c):
//   d_char = 30 * 0.0007 = 0.021 m (beta_n 0.7 mm/min); d_ef = 0.021 + 0.007 = 0.028 m
//   b = 0.124, h = 0.184 m; A = 0.022816 m2 = 228.16 cm2; Iy = 6.43715e-5 m4 = 6437.15 cm4,
//   Iz = 2.92349e-5 m4 = 2923.49 cm4
//   k_fi = 1.15, k_mod,fi = 1, gammaM,fi = 1: f_c,0,d = 24 MPa; sigma_c = 150e3 / 0.022816 = 6.57433 MPa
//   lambda_y = 56.4799, sigma_cr,y = 29.0830 MPa, lambda_rel,y = 0.908418
//   k_y = 0.5 (1 + 0.1 (0.908418 - 0.3) + 0.908418^2) = 0.5 * 1.886065 = 0.943032
//   k_c,y = 1 / (0.943032 + sqrt(0.889309 - 0.825223)) = 1 / 1.196184 = 0.835993
//   lambda_z = 83.8089, sigma_cr,z = 13.2083 MPa, lambda_rel,z = 1.347976
//   k_z = 1.460918, k_c,z = 0.494032; ratio 6.57433 / (0.494032 * 24) = 0.55448, passes
// No moment: lateral buckling is not checked (its rows hidden); beta_c 0.1 (glulam); km 0.7.
TEST_F(FrRowsOfTheCheck, ColumnInFire)
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(3.0);
    definition.gammaM0 = 1.25;
    definition.LaterBuck = 0;
    definition.AuxShortB = 2;
    definition.Fire_resist = 0.5;
    Check("glulam_column_in_fire.json", definition, false);
    EXPECT_EQ(status_, 1);
    ExpectRows(FrJoined(FrMaterialRows("1", {"24", "16.5", "24", "2.7", "0.4", "2.7", "11600", "9400", "720"}, "[EN 1194]"),
                        {
                            {12, "t21109", "t21111", "", "t21114", "t21135"},
                            {13, "t21099", "0.1", "", "t21100", "t21127"},
                            {14, "t21351"},
                            {15, "t21352", "", "", "t21353", "t21405"},
                            {16, "t21357", "0.7", "mm/min", "t21358", "t21415"},
                            {17, "t21359", "0.5", "h", "t21360", "t21405"},
                            {18, "tsurf", "0", "min", "t24614", "t21405"},
                            {19, "t21361", "t21366", "", "t21367", "t21405"},
                            {20, "t21362", "t21366", "", "t21367", "t21405"},
                            {21, "t21364", "t21366", "", "t21367", "t21405"},
                            {22, "t21363", "t21366", "", "t21367", "t21405"},
                            {25, "t21374", "2.1", "cm", "t21375", "t21404"},
                            {26, "t21376", "2.8", "cm", "t21377", "t21406"},
                            {27, "t21378", "12.4", "cm", "t21379", "t21405"},
                            {30, "t21380", "18.4", "cm", "t21381", "t21405"},
                            {32, "t21382", "228.2", "cm2", "t21383", "t21405"},
                            {33, "t21384", "6437", "cm4", "t21385", "t21405"},
                            {34, "t21386", "2923", "cm4", "t21385", "t21405"},
                            {36, "t21022"},
                            {38, "t21023", "150", "kN", "t21028"},
                            {43, "t21033"},
                            {45, "t21430", "6.574", "MPa", "t21046", "t21426"},
                            {57, "t21052"},
                            {58, "t21434", "24", "MPa", "t21058", "t21427"},
                            {65, "t21281"},
                            {71, "t21093", "0.7", "", "t21094", "t21126"},
                            {73, "t21389", "1.15", "", "t21390", "t21427"},
                            {74, "t21395", "1", "", "t21396", "[EC5-1-2 , 4.2]"},
                            {75, "t21391", "1", "", "t21392", "[EC5-1-2 , 4.2]"},
                            {76, "t21393", "1", "", "t21394", "[EC5-1-2 , 4.2]"},
                            {87, "t21064"},
                            {88, "t21067"},
                            {89, "t21070", "3", "m", "t21079", "t21127"},
                            {90, "t21072", "3", "m", "t21080", "t21127"},
                            {91, "t21065", "56.48", "", "t21078", "t21127"},
                            {92, "t21097", "29.08", "MPa", "t21098", "t21128"},
                            {93, "t21095", "0.9084", "", "t21096", "t21128"},
                            {94, "t21074", "0.943", "", "t21081", "t21129"},
                            {95, "t21076", "0.836", "", "t21082", "t21130"},
                            {96, "t21068"},
                            {97, "t21071", "3", "m", "t21079", "t21127"},
                            {98, "t21073", "3", "m", "t21080", "t21127"},
                            {99, "t21066", "83.81", "", "t21078", "t21127"},
                            {100, "t21102", "13.21", "MPa", "t21098", "t21128"},
                            {101, "t21101", "1.348", "", "t21096", "t21128"},
                            {102, "t21075", "1.461", "", "t21081", "t21129"},
                            {103, "t21077", "0.494", "", "t21082", "t21130"},
                            {109, "t21090"},
                            {110, "t21091", "0.5545", "", "t21092", "t21801"},
                        }));
}

// glulam_tapered_beam_gl24h.json, point 1: GL24h 140 x 600, L = 10 m, single-tapered (DoVerify 1,
// CurveType 0) at 5 degrees, My = +100 kN m compressing the tapered edge; no lateral buckling.
//   kmod 0.8, gammaM 1.3: fm,d = 14.7692, fv,d = fc,90,d = 0.8 * 2.7 / 1.3 = 1.66154,
//   ft,90,d = 0.8 * 0.4 / 1.3 = 0.246154 MPa; f_v,tor,d = k_ls * fv,d = 1.66154 MPa
//   kh (glulam): h = 600 mm: kh,y = 1.0; b = 140 mm: (600/140)^0.1 = 1.1565, capped at 1.1
//   sigma_m,0,d = sigma_m,alpha,d = 100e3 / 8.4e-3 = 11.9048 MPa; k_m,alpha = 0.8861638
//   tapered edge: 11.90476 / (0.8861638 * 14.76923) = 0.909597 (governs), passes
//   no compression: beta_c keeps its start value 1
TEST_F(FrRowsOfTheCheck, SingleTaperedBeam)
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(10.0);
    definition.CodeData.CurveInts = {1, 0};
    definition.CodeData.CurveValues[0] = 0.087266462599716;
    Check("glulam_tapered_beam_gl24h.json", definition, false);
    EXPECT_EQ(status_, 1);
    ExpectRows(FrJoined(FrMaterialRows("1.3", {"24", "16.5", "24", "2.7", "0.4", "2.7", "11600", "9400", "720"}, "[EN 1194]"),
                        {
                            {12, "t21109", "t21111", "", "t21114", "t21135"},
                            {13, "t21099", "1", "", "t21100", "t21127"},
                            {36, "t21022"},
                            {39, "t21024", "100", "kN*m", "t21029"},
                            {43, "t21033"},
                            {46, "t21037", "11.9", "MPa", "t21048", "t21122"},
                            {48, "t21263", "11.9", "MPa", "t21264", "[6.4.2(2)]"},
                            {49, "t21265", "11.9", "MPa", "t21266", "[6.4.2(2)]"},
                            {59, "t21055", "14.77", "MPa", "t21060", "t21122"},
                            {62, "t21270", "1.662", "MPa", "t21269", "[6.4.2]"},
                            {63, "t21272", "1.662", "MPa", "t21271", "[6.4.2]"},
                            {64, "t21274", "0.2462", "MPa", "t21273", "[6.4.2]"},
                            {65, "t21281"},
                            {66, "t21115", "1.1", "", "t21116", "t21136"},
                            {67, "t21121", "1", "", "t21116", "t21136"},
                            {68, "t21124", "1.1", "", "t21116", "t21136"},
                            {69, "kl", "1", "", "t24578", "[3.4.(4)]"},
                            {70, "t21117", "0.8", "", "t21118", "t21137"},
                            {71, "t21093", "0.7", "", "t21094", "t21126"},
                            {77, "km,alf", "0.8862", "", "t21100", "[6.4.2]"},
                            {83, "t21262", "1", "", "t21261", "[6.7]"},
                            {86, "t21278", "5", "deg", "t21277", "[6.4.3]"},
                            {109, "t21090"},
                            {110, "t21091", "0.9096", "", "t21092", "t21801"},
                        }));
}

}  // namespace
