// Value and condition keys of the main report that read the results rows: whole rows, the fire
// rows of the coefficients, the stress formulas beside their row's value, and the verification
// lines. The beam of the fixture: A = 0.02 m2 = 200 cm2, fm,k = 24 MPa.
#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "common/timberfw/tests/main_report_fixture.h"

namespace {

class MainReportRowsTest : public timberfwtest::MainReportFixture {
protected:
    void SetUp() override
    {
        MainReportFixture::SetUp();
        record_.FinalResults = 1;
    }

    bool Condition(const std::string& text)
    {
        std::string key = text;
        return timberfw::ConditionKeysMain(context_, key) == 1;
    }

    // Shear areas of the section, so that the shear stress rows show.
    void ShearAreas(double avy, double avz)
    {
        model_->section.properties[1][24] = avy;
        model_->section.properties[1][25] = avz;
    }
};

TEST_F(MainReportRowsTest, WholeRows)
{
    definition_.gammaM0 = 1.3;
    EXPECT_EQ(Value("MatGammaM"), "gM = 1.3");
    EXPECT_EQ(Value("MatFm0k"), "fm,k = 24 MPa");  // 24e6 Pa * 1e-6
    // Row 1 shows 1.0 in fire design.
    record_.IsFire = 1;
    EXPECT_EQ(Value("MatGammaM"), "gM = 1");
    // Rows not shown: a fire row outside fire design, a tapered-beam row of a plain beam.
    record_.IsFire = 0;
    EXPECT_EQ(Value("BurnSpeed"), "");
    EXPECT_EQ(Value("CoefKl"), "");
    EXPECT_EQ(Value("Hap"), "");
}

// F(f, r): the fire row in fire design, shown or not; else the row r when shown.
struct FireRowCase {
    SHORT isFire;
    SHORT finalResults;
    const char* kh;
    const char* kmod;
};

constexpr FireRowCase kFireRowCases[] = {
    {0, 1, "kh = 1.1", "kmod = 0.8"},
    {0, 0, "", ""},
    {1, 1, "kfi = 1.25", "kmod,fi,c = 0.9"},
    // IsFire 2 hides the fire rows of the table; the keys show them all the same.
    {2, 1, "kfi = 1.25", "kmod,fi,c = 0.9"},
    {1, 0, "kfi = 1.25", "kmod,fi,c = 0.9"},
};

TEST_F(MainReportRowsTest, FireRowsOfTheCoefficients)
{
    record_.KhT = 1.1;
    record_.Kmod = 0.8;
    record_.Kfi = 1.25;
    record_.KmodFiC = 0.9;
    for (const FireRowCase& c : kFireRowCases) {
        SCOPED_TRACE(std::to_string(c.isFire) + " " + std::to_string(c.finalResults));
        record_.IsFire = c.isFire;
        record_.FinalResults = c.finalResults;
        EXPECT_EQ(Value("CoefKh"), c.kh);
        EXPECT_EQ(Value("CoefKmod"), c.kmod);
    }
}

// N = 30 kN in compression over A = 200 cm2: sigma = 1.5 MPa as the record holds it.
TEST_F(MainReportRowsTest, AxialStressLine)
{
    EXPECT_EQ(Value("StresSigN"), "");
    host::ForceValues forces;
    forces.axial = 30e3;
    SetForces(forces);
    record_.SigN0d = 1.5e6;
    definition_.NetSectionFactor = 0.8;
    EXPECT_EQ(Value("StresSigN"), "sc = N/A = 30/200 = 1.5 MPa");
    // Fire: the residual area 0.012 m2 = 120 cm2.
    record_.IsFire = 1;
    record_.FireA1 = 0.012;
    record_.SigN0d = 2.5e6;
    EXPECT_EQ(Value("StresSigN"), "sc,fi = N/Ar = 30/120 = 2.5 MPa");
    // Tension: the net section 0.8 * 200 = 160 cm2. The engine stores the stress on the net
    // section, 20 kN / 160 cm2 = 1.25 MPa, and the line shows it as stored.
    record_.IsFire = 0;
    record_.SigT0d = 1.25e6;
    forces.axial = -20e3;
    SetForces(forces);
    EXPECT_EQ(Value("StresSigN"), "st = N/A = -20/160 = 1.25 MPa");
    // In fire the net section of the residual area: 0.8 * 125 = 100 cm2, 20 kN / 100 cm2 = 2 MPa,
    // SigN0d when the force case is not 0.
    record_.IsFire = 1;
    record_.FireA1 = 0.0125;
    record_.ForceCase = 2;
    record_.SigN0d = 2e6;
    EXPECT_EQ(Value("StresSigN"), "st,fi = N/Ar = -20/100 = 2 MPa");
}

// My = 9 kN*m over Wy = 6.6667e-4 m3 = 666.7 cm3: 13.5 MPa; Mz = 2 kN*m over 333.3 cm3: 6 MPa.
TEST_F(MainReportRowsTest, BendingStressLines)
{
    record_.Wy = 6.666666666666667e-4;
    record_.Wz = 3.333333333333333e-4;
    record_.SigMyGov = 13.5e6;
    record_.SigMzGov = 6e6;
    for (const char* key : {"StresSigFy", "StresSigFyval", "StresSigFz", "StresSigFzval"}) EXPECT_EQ(Value(key), "") << key;
    host::ForceValues forces;
    forces.momentY = 9e3;
    forces.momentZ = 2e3;
    SetForces(forces);
    EXPECT_EQ(Value("StresSigFy"), "smy = My/Wy");
    EXPECT_EQ(Value("StresSigFyval"), "= 9/666.7 = 13.5 MPa");
    EXPECT_EQ(Value("StresSigFz"), "smz = Mz/Wz");
    EXPECT_EQ(Value("StresSigFzval"), "= 2/333.3 = 6 MPa");
    // The moment takes the sign of the stress, whatever its own.
    record_.SigMyGov = -13.5e6;
    EXPECT_EQ(Value("StresSigFyval"), "= -9/666.7 = -13.5 MPa");
    forces.momentY = -9e3;
    SetForces(forces);
    record_.SigMyGov = 13.5e6;
    EXPECT_EQ(Value("StresSigFyval"), "= 9/666.7 = 13.5 MPa");
    // Fire: the stresses over I and the larger fibre distance, Wy,r = 3.2e-5 / 0.08 = 400 cm3:
    // 9 / 400e-6 = 22.5 MPa; Wz,r = 9e-6 / 0.05 = 180 cm3: 2 / 180e-6 = 11.11 MPa. The Wy and Wz
    // keys take the smaller distance: 3.2e-5 / 0.06 = 533.3 cm3 and 9e-6 / 0.03 = 300 cm3.
    record_.IsFire = 1;
    SetFireSection();
    record_.SigMyGov = 22.5e6;
    record_.SigMzGov = 11.11e6;
    EXPECT_EQ(Value("StresSigFy"), "smy,fi = My/Wy,r");
    EXPECT_EQ(Value("StresSigFyval"), "= 9/400 = 22.5 MPa");
    EXPECT_EQ(Value("Wy"), "Wy,r = 533.3 cm3");
    EXPECT_EQ(Value("StresSigFz"), "smz,fi = Mz/Wz,r");
    EXPECT_EQ(Value("StresSigFzval"), "= 2/180 = 11.11 MPa");
    EXPECT_EQ(Value("Wz"), "Wz,r = 300 cm3");
    // The stress at the point over a modulus the end section does not give (no fibre distances
    // there): the stress alone, never over 0.
    record_.IsFire = 0;
    record_.Wy = 0.0;
    record_.SigMyGov = 13.5e6;
    EXPECT_EQ(Value("StresSigFyval"), "= 13.5 MPa");
}

// A run that stopped worked out no stress: its lines name the stress, "not checkable" and why,
// never a force over an area or modulus of 0 ("= -25/0 = 0 MPa"). The fire moduli likewise.
TEST_F(MainReportRowsTest, StressLinesOfAStoppedRunSayNotCheckable)
{
    host::ForceValues forces;
    forces.axial = 30e3;
    forces.momentY = 9e3;
    forces.momentZ = 2e3;
    forces.shearZ = 15e3;
    ShearAreas(0.0133, 0.0133);
    SetForces(forces);
    record_.CheckFlags = timberfw::kFlagDesignDataInvalid;
    const std::string why = ": not checkable (design data not valid)";
    EXPECT_EQ(Value("StresSigN"), "sc" + why);
    EXPECT_EQ(Value("StresSigFy"), "smy = My/Wy");
    EXPECT_EQ(Value("StresSigFyval"), "smy" + why);
    EXPECT_EQ(Value("StresSigFzval"), "smz" + why);
    EXPECT_EQ(Value("StresTauZ"), "tz" + why);
    record_.IsFire = 1;
    SetFireSection();
    EXPECT_EQ(Value("Wy"), "Wy,r" + why);
    EXPECT_EQ(Value("StresSigFyval"), "smy,fi" + why);
}

// The rows of a stopped run's own values likewise, where the reset record holds k_m 0 and
// beta_c 1; the host's material values stay.
TEST_F(MainReportRowsTest, RowLinesOfAStoppedRunSayNotCheckable)
{
    record_.CheckFlags = timberfw::kFlagDefinitionInvalid;
    EXPECT_EQ(Value("CoefKm"), "km: not checkable (member data not valid)");
    EXPECT_EQ(Value("MatBetaC"), "bc: not checkable (member data not valid)");
    EXPECT_EQ(Value("MatFm0k"), "fm,k = 24 MPa");
    record_.CheckFlags = 0;
    EXPECT_EQ(Value("CoefKm"), "km = 0 ");
}

// tau = 1.5 V / A: 1.5 * 12 kN / 200 cm2 = 0.9 MPa; 1.5 * 15 / 200 = 1.125 MPa.
TEST_F(MainReportRowsTest, ShearStressLines)
{
    host::ForceValues forces;
    forces.shearY = 12e3;
    forces.shearZ = 15e3;
    forces.axial = -5e3;  // tension: no net section in the shear lines
    definition_.NetSectionFactor = 0.5;
    SetForces(forces);
    record_.TauYd = 0.9e6;
    record_.TauZd = 1.125e6;
    // No shear areas: the rows are hidden.
    EXPECT_EQ(Value("StresTauY"), "");
    EXPECT_EQ(Value("StresTauZ"), "");
    ShearAreas(0.0133, 0.0133);
    SetForces(forces);
    EXPECT_EQ(Value("StresTauY"), "ty = 1.5*12/200 = 0.9 MPa");
    EXPECT_EQ(Value("StresTauZ"), "tz = 1.5*15/200 = 1.125 MPa");
    // Fire: over the residual area 120 cm2, 1.5 * 12 / 120 = 1.5 MPa.
    record_.IsFire = 1;
    record_.FireA1 = 0.012;
    record_.TauYd = 1.5e6;
    EXPECT_EQ(Value("StresTauY"), "ty,fi = 1.5*12/120 = 1.5 MPa");
}

TEST_F(MainReportRowsTest, ServiceClassAndFireMethod)
{
    for (const auto& [timbClass, line] : {std::pair<SHORT, const char*>{1, "Service class  1"},
                                         {2, "Service class  2"},
                                         {7, "Service class  3"}}) {
        definition_.TimbClass = timbClass;
        EXPECT_EQ(Value("ServClass"), line);
    }
    EXPECT_EQ(Value("Methode"), "");
    EXPECT_EQ(Value("MoisFull"), "");
    record_.IsFire = 1;
    EXPECT_EQ(Value("Methode"), "Method : reduced section");
    // The moisture line belongs to the two-part sections (kind 44).
    record_.MoisFull = 1;
    EXPECT_EQ(Value("MoisFull"), "");
    model_->section.shapeIndex = 44;
    SetForces({});
    EXPECT_EQ(Value("MoisFull"), "moist");
    record_.MoisFull = 0;
    EXPECT_EQ(Value("MoisFull"), "dry");
}

// Lines of the stresses table: each shows when its stress or its strength row shows.
struct StressLineCase {
    const char* name;
    host::ForceValues forces;
    const char* on;  // the keys that answer ON; every other answers OFF
};

TEST_F(MainReportRowsTest, StressTableLines)
{
    ShearAreas(0.0133, 0.0133);
    const StressLineCase cases[] = {
        {"N", {.axial = 10e3}, "IsCSLn1"},
        {"My", {.momentY = 1e3}, "IsCSLn2"},
        {"Mz", {.momentZ = 1e3}, "IsCSLn3"},
        {"Vy", {.shearY = 1e3}, "IsCSLn4"},
        // Vz alone: its stress row 54 and the design shear strength row 59 of line 4.
        {"Vz", {.shearZ = 1e3}, "IsCSLn4 IsCSLn5"},
        {"none", {}, ""},
    };
    for (const StressLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetForces(c.forces);
        for (const char* line : {"IsCSLn1", "IsCSLn2", "IsCSLn3", "IsCSLn4", "IsCSLn5", "IsCSLn6", "IsCSLn7",
                                 "IsCSLn8", "IsCoefLn2"}) {
            const bool on = std::string(c.on).find(line) != std::string::npos;
            EXPECT_TRUE(Condition(std::string(line) + (on ? "=ON" : "=OFF"))) << line;
        }
    }
}

// A tapered (type 0) or curved (type 1) glulam beam with a moment shows its stress lines 6 to 8
// and the second line of coefficients.
TEST_F(MainReportRowsTest, TaperedAndCurvedLines)
{
    model_->material.integers[1] = 1;
    definition_.CodeData.CurveInts = {1, 0};
    host::ForceValues forces;
    forces.momentY = 1e3;
    SetForces(forces);
    EXPECT_TRUE(Condition("IsCSLn6=ON"));
    EXPECT_TRUE(Condition("IsCSLn7=ON"));
    EXPECT_TRUE(Condition("IsCSLn8=OFF"));
    EXPECT_TRUE(Condition("IsCoefLn2=ON"));
    definition_.CodeData.CurveInts = {1, 1};
    EXPECT_TRUE(Condition("IsCSLn6=OFF"));
    EXPECT_TRUE(Condition("IsCSLn8=ON"));
    definition_.CodeData.CurveInts = {0, 1};
    EXPECT_TRUE(Condition("IsCSLn8=OFF"));
    EXPECT_TRUE(Condition("IsCoefLn2=OFF"));
}

// The verification keys are the lines of their families, as the short results show them.
TEST_F(MainReportRowsTest, VerificationLines)
{
    host::ForceValues forces;
    forces.momentY = 9e3;
    forces.shearZ = 15e3;
    SetForces(forces);
    record_.Wy = 6.666666666666667e-4;
    record_.SigMyGov = record_.SigMyd1 = 13.5e6;
    record_.FmYd = 14.77e6;
    record_.TauZd = 1.125e6;
    record_.Fvd = 1.54e6;
    record_.ForceCase = 1;
    using Line = void (*)(const timberfw::EC5_Context&, std::string&);
    const std::pair<const char*, Line> keys[] = {{"VerifLine1", timberfw::BendingAxialLines},
                                                 {"VerifLine2", timberfw::StabilityLines},
                                                 {"VerifLine3", timberfw::ShearLines},
                                                 {"VerifLine4", timberfw::TaperedCurvedLines}};
    for (const auto& [key, line] : keys) {
        std::string expected;
        line(context_, expected);
        EXPECT_EQ(Value(key), expected) << key;
    }
    EXPECT_NE(Value("VerifLine1"), "");
    EXPECT_NE(Value("VerifLine3"), "");
}

}  // namespace
