// Report keys of example members calculated through the calculation object, with the values
// worked by hand in examples/steelnl/README.md (N, mm there; kN, m here, 4 significant digits for
// lengths, forces and moments, 3 for plain numbers).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/objects/calc_records.h"
#include "host/objects/member_json.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_detailed_results.h"
#include "platform/testing/test_paths.h"

namespace {

struct KeyCase {
    const char* key;
    const char* text;
};

class ExampleReport : public testing::Test {
protected:
    void Calculate(const char* file)
    {
        const host::MemberModel model = host::LoadMemberFile(test_paths::FromBin(STEELNL_EXAMPLES_DIR) + file);
        ASSERT_TRUE(model.calcMember);
        records_ = std::make_unique<host::CalcRecords>(*model.calcMember);
        calc_.SetEnvironment(&records_->definition, &records_->param, &records_->state);
        calc_.CalculMember();
        results_.reset(calc_.CreateDetailedResults());
        ASSERT_NE(results_, nullptr);
    }

    std::string Key(const char* key)
    {
        CString text;
        CString other;
        EXPECT_EQ(results_->RecognizedPQ(key, text, other), 1) << key;
        return text.GetString();
    }

    std::unique_ptr<host::CalcRecords> records_;
    NEN_Calc calc_;
    std::unique_ptr<CALC_ResultsPresentationInterface> results_;
};

// IPE 300 beam, 6 m, 90 kNm at one end: no axial force, lateral buckling with C1 = 1.75, C2 = 0,
// Mcr = 160.2397 kNm, lambda 0.903863, omega 0.731393. Elastic design: class 3,
// Wel,y = 8.356e-5 / 0.15 = 5.5707e-4 m3, Wel,z = 6.038e-6 / 0.075 = 8.0507e-5 m3;
// Mu,y = 130.9107 kNm, Mu,z = 18.91907 kNm, Nt = 5381 mm2 * 235 = 1264.535 kN.
TEST_F(ExampleReport, BeamWithLateralBuckling)
{
    Calculate("ipe300_end_moment_ltb_s235.json");
    const KeyCase cases[] = {
        {"ForNcsd", "Nt;s;d=0.000 kN"},
        {"MomMysd", "My;s;d=45.00 kNm"},
        {"SectClass", "Class=3"},
        {"SecModY", "Wel;y=0.0005571 m3"},
        {"SecModZ", "Wel;z=0.00008051 m3"},
        {"ForNcud", "Nt;u;d=1265 kN"},
        {"MomMyud", "My;u;d=130.9 kNm"},
        {"MomMzud", "Mz;u;d=18.92 kNm"},
        {"LatBuckMke", "Mke=160.2 kNm"},
        {"LatBuckC1", "C1=1.75"},
        {"LatBuckC2", "C2=0.00"},
        {"LatBuckLa_rel", "λrel;D=0.904"},
        {"LatBuckOmegaBuc", "ωkip=0.731"},
        {"LatBuckLengthL1", "L1=6.000 m"},
        {"BuckLsysy", ""},
        {"BuckNy", ""},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(Key(c.key), c.text) << c.key;
    EXPECT_EQ(results_->IsStatement("Buckling=OFF"), 1);
    EXPECT_EQ(results_->IsStatement("LaterBuck=ON"), 1);
    EXPECT_EQ(results_->IsStatement("IsVerifLine1=ON"), 1);
}

// IPE 300 beam-column, 6 m, N = 150 kN: about y n 32.07183, e0,y 6.798022 mm, Meq,y 45 kNm; about
// z e0,z 8.684568 mm, Meq,z 3 kNm. The record's slenderness is L / i: iy = sqrt(8.356e7 / 5381) =
// 124.614 mm, 6000 / 124.614 = 48.149; iz = sqrt(6.038e6 / 5381) = 33.498 mm, 6000 / 33.498 =
// 179.11.
TEST_F(ExampleReport, BeamColumnWithBucklingAboutBothAxes)
{
    Calculate("ipe300_beam_column_s235.json");
    const KeyCase cases[] = {
        {"ForNcsd", "Nc;s;d=150.0 kN"},
        {"ForNcud", "Nc;u;d=1265 kN"},
        {"BuckLsysy", "Ly=6.000 m"},
        {"BuckLefy", "Lbuc;y=6.000 m"},
        {"BuckLay", "λrel;y=48.1"},
        {"BuckLaz", "λrel;z=179"},
        {"BuckMyequsd", "My;equ;s;d=45.00 kNm"},
        {"BuckMzequsd", "Mz;equ;s;d=3.000 kNm"},
        {"BuckNy", "ny=32.1"},
        {"BuckWybuc", "e0;y=0.006798 m"},
        {"BuckWzbuc", "e0;z=0.008685 m"},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(Key(c.key), c.text) << c.key;
    EXPECT_EQ(results_->IsStatement("Buckling=ON"), 1);
}

}  // namespace
