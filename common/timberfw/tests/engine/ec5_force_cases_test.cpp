// Force cases of a timber check: the sign pattern of My, Mz and N and the section stresses of
// each case, on a 200 x 200 solid timber section (tests/data/core_square_section.json):
// A = 0.04 m2, Iy = Iz = 0.2^4 / 12 = 1.3333e-4 m4, all extreme fibres 0.1 m, so a moment of
// 1 kNm gives 1e3 * 0.1 / 1.3333e-4 = 0.75 MPa, and the shear areas are 2/3 * 0.04 = 0.026667 m2.
#include <gtest/gtest.h>

#include <cmath>

#include "common/timberfw/ec5_section_block.h"
#include "common/timberfw/tests/engine_run_fixture.h"

namespace {

using timberfw::EC5_CalcRecord;

class ForceCaseTest : public timberfwtest::EngineRunFixture {
protected:
    void SetUp() override { Load("core_square_section.json"); }
};

void ExpectStress(double actual, double expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected));
}

TEST_F(ForceCaseTest, EachPatternOfMyMzAndNAndItsStresses)
{
    const struct {
        const char* name;
        host::ForceValues forces;  // N, Vy, Vz, Mx, My, Mz
        SHORT forceCase;
        double sigT0d, sigN0d, sigMyd1, sigMyd2, sigMzd1, sigMzd2, tauYd, tauZd;
    } cases[] = {
        // N / A = -40e3 / 0.04 = -1 MPa; the tension stress is the axial stress of the record
        {"tension", {-40.0e3, 0, 0, 0, 0, 0}, 0, -1.0e6, -1.0e6, 0, 0, 0, 0, 0, 0},
        // -5e3 / 0.04 = -0.125 MPa
        {"N = -5 kN alone", {-5.0e3, 0, 0, 0, 0, 0}, 0, -0.125e6, -0.125e6, 0, 0, 0, 0, 0, 0},
        // 4 kNm * 0.75 = 3 MPa, fibre 2 opposite; shear in every case: 12e3 / 0.026667 = 0.45 MPa
        {"bending y", {0, 0, 12.0e3, 0, 4.0e3, 0}, 1, 0, 0, 3.0e6, -3.0e6, 0, 0, 0, 0.45e6},
        // sigma z fibre 1 = -Mz / Iz * vz1 = -3 MPa
        {"bending z", {0, 0, 0, 0, 0, 4.0e3}, 2, 0, 0, 0, 0, -3.0e6, 3.0e6, 0, 0},
        // Mz = -8 kNm: fibre 1 +6 MPa
        {"biaxial", {0, 0, 0, 0, 4.0e3, -8.0e3}, 3, 0, 0, 3.0e6, -3.0e6, 6.0e6, -6.0e6, 0, 0},
        {"compression", {40.0e3, 0, 0, 0, 0, 0}, 4, 0, 1.0e6, 0, 0, 0, 0, 0, 0},
        // tension and bending: the axial stress is signed and is no pure-tension stress
        {"tension, bending y", {-40.0e3, 0, 0, 0, 4.0e3, 0}, 5, 0, -1.0e6, 3.0e6, -3.0e6, 0, 0, 0, 0},
        {"compression, bending z", {40.0e3, 0, 0, 0, 0, 4.0e3}, 6, 0, 1.0e6, 0, 0, -3.0e6, 3.0e6, 0, 0},
        {"compression, biaxial", {40.0e3, 0, 0, 0, 4.0e3, 4.0e3}, 7, 0, 1.0e6, 3.0e6, -3.0e6, -3.0e6, 3.0e6, 0, 0},
        // 6e3 / 0.026667 = 0.225 MPa, 12e3 / 0.026667 = 0.45 MPa
        {"shear only", {0, 6.0e3, 12.0e3, 0, 0, 0}, 8, 0, 0, 0, 0, 0, 0, 0.225e6, 0.45e6},
        // magnitudes below 1e-12 count as zero
        {"N below the tolerance", {5.0e-13, 0, 0, 0, 4.0e3, 0}, 1, 0, 0, 3.0e6, -3.0e6, 0, 0, 0, 0},
        {"nothing", {-5.0e-13, 0, 0, 0, 5.0e-13, -5.0e-13}, 8, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forces() = c.forces;
        Run();
        const EC5_CalcRecord& r = Record();
        EXPECT_EQ(r.ForceCase, c.forceCase);
        ExpectStress(r.SigT0d, c.sigT0d, "SigT0d");
        ExpectStress(r.SigN0d, c.sigN0d, "SigN0d");
        ExpectStress(r.SigMyd1, c.sigMyd1, "SigMyd1");
        ExpectStress(r.SigMyd2, c.sigMyd2, "SigMyd2");
        ExpectStress(r.SigMzd1, c.sigMzd1, "SigMzd1");
        ExpectStress(r.SigMzd2, c.sigMzd2, "SigMzd2");
        ExpectStress(r.TauYd, c.tauYd, "TauYd");
        ExpectStress(r.TauZd, c.tauZd, "TauZd");
    }
}

// No moment and no axial force: no strength check, only the shear ratios.
// fvd = 0.8 * 2.5 / 1.3 = 1.53846 MPa; 0.45 / 1.53846 = 0.2925, 0.225 / 1.53846 = 0.14625.
TEST_F(ForceCaseTest, CaseEightChecksShearOnly)
{
    Forces() = {0, 6.0e3, 12.0e3, 0, 0, 0};
    EXPECT_EQ(Run(), 1);
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.ForceCase, timberfw::kCaseNone);
    EXPECT_EQ(r.RatioAxial, 0.0);
    EXPECT_EQ(r.RatioCombined, 0.0);
    EXPECT_EQ(r.RatioCombinedBuck, 0.0);
    EXPECT_EQ(r.RatioLatBuck, 0.0);
    EXPECT_NEAR(r.RatioShearZ, 0.2925, 1e-12);
    EXPECT_NEAR(r.RatioShearY, 0.14625, 1e-12);
    EXPECT_NEAR(r.MaxRatio, 0.2925, 1e-12);
}

// A round section shears over 0.6 A: 12e3 / (0.6 * 0.04) = 0.5 MPa.
TEST_F(ForceCaseTest, RoundSectionShearsOverSixTenthsOfItsArea)
{
    model_->section.shapeIndex = 54;
    Forces() = {0, 0, 12.0e3, 0, 0, 0};
    Run();
    EXPECT_NEAR(Record().TauZd, 0.5e6, 1e-6);
}

}  // namespace
