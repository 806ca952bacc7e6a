// woodpol's report keys over records of the real PN-B-03150 check of a point, each number worked
// by hand: the C24 beam in bending and shear, the same beam in fire by the reduced cross-section
// and a tapered glulam beam (the members of pn_items_members_test). A line's symbol is its item's;
// its number is the hand value formatted as the unit service formats it.
#include <gtest/gtest.h>

#include <string>

#include "modules/woodpol/results/tests/pn_members_fixture.h"

namespace pn_report_keys_members_test {
namespace {

using namespace woodpol_test::member_units;

constexpr int kModulus = 3;

class PnReportKeysMembersTest : public woodpol_test::PnMembersFixture {
protected:
    std::string Value(const std::string& key)
    {
        std::string line = "stale";
        std::string second;
        EXPECT_EQ(h.tables.GetValueKey(key, line, second), 1) << key;
        return line;
    }
    int Condition(const std::string& text)
    {
        std::string key = text;
        return h.tables.GetConditionKey(key);
    }
    void ExpectConditions(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) EXPECT_EQ(Condition(key), 1) << key;
    }
    // "symbol = value unit" of an item's symbol and a hand value of unit kind `kind`.
    std::string WithUnit(SHORT item, int kind, double value)
    {
        return h.Text(item, 1) + " = " + Shown(kind, value) + " " + h.tables.UnitName(kind);
    }
    std::string Bare(SHORT item, double value) { return h.Text(item, 1) + " = " + Shown(kPlain, value); }
};

// C24 100 x 200 mm, My = 8 kNm, Vz = 10 kN, medium-term, gammaM0 1.3: stress case 1 (bending
// about y); sigma m,y,d = 8000 0.1 / 6.6667e-5 = 12 MPa; fm,y,d = 0.8 24 / 1.3 = 14.769231 MPa;
// tau z = 10000 / (2/3 0.02) = 0.75 MPa; fv,d = 0.8 2.5 / 1.3 = 1.538462 MPa; kh,y 1 (h 200 mm
// >= 150); ratio 12 / 14.769231 = 0.8125, satisfied. No compression: no buckling; no lateral
// buckling asked.
TEST_F(PnReportKeysMembersTest, SolidBeamInBendingAndShear)
{
    Check(8e3, 1e4);
    ExpectConditions({"IsFire=OFF", "Buckling=OFF", "BuckY=BuckTypeY7", "BuckZ=BuckTypeZ7", "LaterBuck=OFF",
                      "LatBT=LatBuckType4", "LoadLevel=LoadLevelNo3", "=OFF", "isVerifLine1=ON", "isVerifLine2=ON",
                      "isVerifLine3=ON", "isVerifLine4=OFF", "IsMsgRadius50=OFF", "Dis_Def=OFF", "Dis_Dis=OFF"});
    EXPECT_EQ(Value("ForMy"), WithUnit(36, kMoment, 8e3));
    EXPECT_EQ(Value("ForQz"), WithUnit(39, kForce, 1e4));
    EXPECT_EQ(Value("ForN"), "");
    EXPECT_EQ(Value("StresSigFy"), "sigma m,y,d = " + Shown(kStress, 12e6) + " " + h.tables.UnitName(kStress));
    EXPECT_EQ(Value("StresBSigFy"), WithUnit(53, kStress, 0.8 * 24e6 / 1.3));
    EXPECT_EQ(Value("StresTauZ"), WithUnit(50, kStress, 0.75e6));
    EXPECT_EQ(Value("StresBTau"), WithUnit(55, kStress, 0.8 * 2.5e6 / 1.3));
    EXPECT_EQ(Value("StresSigN"), "");
    EXPECT_EQ(Value("CoefKmod"), Bare(64, 0.8));
    EXPECT_EQ(Value("CoefKls"), Bare(62, 1.0));
    EXPECT_EQ(Value("CoefKh"), "");  // kh of tension: no tension
    EXPECT_EQ(Value("GammaM"), "Partial factor of the material gamma M  " + Shown(kPlain, 1.3));
    EXPECT_EQ(Value("ServClass"), "Service class  " + Shown(kPlain, 1.0));
    EXPECT_EQ(Value("VerifLine1"), Verif(1));
    EXPECT_NE(Value("VerifLine1").find(" = " + Shown(kPlain, 0.8125) + " < "), std::string::npos);
    EXPECT_EQ(Value("VerifLine3"), Verif(3));
    EXPECT_EQ(Value("MemPassOrFail"), "Satisfied");
    for (const char* key : {"Methode", "ProtSides", "Wy", "Wz", "BuckLy", "LatBuckLd", "VerifLine4", "SecMoisD"})
        EXPECT_EQ(Value(key), "") << key;
    // 10 kNm: 15 / 14.769231 = 1.015625 fails.
    Check(10e3, 1e4);
    EXPECT_EQ(Value("MemPassOrFail"), "Not satisfied");
}

// The same beam in fire, 30 min, four sides exposed, reduced cross-section (beta n 0.8 mm/min):
// d char = 24 mm, d ef = 31 mm, residual 38 x 138 mm: Iy = 0.038 0.138^3 / 12 = 8.322228e-6 m4,
// Wy,fi = Iy / 0.069 = 1.2061200e-4 m3; Iz = 0.138 0.038^3 / 12 = 6.310280e-7 m4, Wz,fi = Iz /
// 0.019 = 3.3212e-5 m3. kfi 1.25, kmod,fi 1; My = 2 kNm: 16.582098 / 24 = 0.6909207, satisfied.
TEST_F(PnReportKeysMembersTest, SolidBeamInFireByTheReducedCrossSection)
{
    in.fireSituation = 1;
    in.def.Fire_resist = 0.5;
    Check(2e3, 0.0);
    ExpectConditions({"IsFire=ON", "IsMsgRadius50=OFF", "IsMsgKmodForResin=OFF", "IsMsgNoAddCalcWhenFire=OFF",
                      "=OFF", "isVerifLine1=ON", "isVerifLine3=OFF", "isVerifLine4=OFF", "Buckling=OFF"});
    EXPECT_EQ(Value("GammaM"), "Partial factor of the material gamma M  1.0");
    EXPECT_EQ(Value("Methode"), h.Text(13, 1) + " : Reduced cross-section");
    EXPECT_EQ(Value("ProtSides"), "Protected sides : none");
    EXPECT_EQ(Value("ResistTime"), h.Text(15, 1) + " = " + Shown(kPlain, 0.5) + " " + h.Text(15, 3));
    EXPECT_EQ(Value("dchar"), WithUnit(22, kDim, 0.024));
    EXPECT_EQ(Value("def"), WithUnit(23, kDim, 0.031));
    EXPECT_EQ(Value("b"), WithUnit(24, kDim, 0.038));
    EXPECT_EQ(Value("h"), WithUnit(27, kDim, 0.138));
    EXPECT_EQ(Value("S"), WithUnit(29, kArea, 0.038 * 0.138));
    EXPECT_EQ(Value("Iy"), WithUnit(30, kInertia, 0.038 * 0.138 * 0.138 * 0.138 / 12.0));
    const double iy = 0.038 * 0.138 * 0.138 * 0.138 / 12.0;
    const double iz = 0.138 * 0.038 * 0.038 * 0.038 / 12.0;
    EXPECT_EQ(Value("Wy"), "W y,fi = " + Shown(kModulus, iy / 0.069) + " " + h.tables.UnitName(kModulus));
    EXPECT_EQ(Value("Wz"), "W z,fi = " + Shown(kModulus, iz / 0.019) + " " + h.tables.UnitName(kModulus));
    EXPECT_EQ(Value("CoefKmod"), Bare(66, 1.25));  // the fire item, read without a presence test
    EXPECT_EQ(Value("CoefKr"), Bare(67, 1.0));
    EXPECT_EQ(Value("StresSigFy"), WithUnit(43, kStress, 2000.0 * 0.069 / iy));
    EXPECT_EQ(Value("StresBSigFy"), WithUnit(53, kStress, 24e6));
    EXPECT_EQ(Value("VerifLine1"), Verif(1));
    EXPECT_EQ(Value("MemPassOrFail"), "Satisfied");
    EXPECT_EQ(Value("MoisFull"), "");  // one piece: no gap
}

// GL24h 100 x 200 mm tapered on one edge at 5 degrees, My = 8 kNm, medium-term: kh,y = 1.15;
// fm,y,d = 0.8 1.15 24 / 1.3 = 16.984615 MPa; straight edge 12 (1 + 4 tan^2 5) = 12.367405 MPa,
// tapered edge 12 (1 - 4 tan^2 5) = 11.632595 MPa; fm,alpha,d = 15.872684 MPa; fc,90,d = 0.8 2.7 /
// 1.3 = 1.6615385 MPa, ft,90,d = 0.8 0.4 / 1.3 = 0.24615385 MPa; governing 11.632595 / 15.872684
// = 0.7328688, satisfied.
TEST_F(PnReportKeysMembersTest, TaperedGlulamBeam)
{
    TaperedGlulam();
    Check(8e3, 0.0);
    ExpectConditions({"IsFire=OFF", "=OFF", "isVerifLine1=ON", "isVerifLine2=ON", "isVerifLine3=OFF",
                      "isVerifLine4=ON"});
    EXPECT_EQ(Value("StresSig_mod"), WithUnit(45, kStress, 12.367405e6));
    EXPECT_EQ(Value("StresSig_mad"), WithUnit(46, kStress, 11.632595e6));
    EXPECT_EQ(Value("StresF_mad"), WithUnit(56, kStress, 15.872684e6));
    EXPECT_EQ(Value("StresF_c90d"), WithUnit(58, kStress, 0.8 * 2.7e6 / 1.3));
    EXPECT_EQ(Value("StresF_t90d"), WithUnit(59, kStress, 0.8 * 0.4e6 / 1.3));
    EXPECT_EQ(Value("StresF_mad2"), "");  // the tapered edge is not in tension
    EXPECT_EQ(Value("CoefKls"), Bare(62, 1.15));
    EXPECT_EQ(Value("VerifLine4"), Verif(4));
    EXPECT_NE(Value("VerifLine4").find(Shown(kPlain, 0.7328688)), std::string::npos);
    EXPECT_EQ(Value("MemPassOrFail"), "Satisfied");
}

}  // namespace
}  // namespace pn_report_keys_members_test
