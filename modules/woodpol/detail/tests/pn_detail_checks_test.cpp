// The four detailed checks worked by hand, read back through the results object in its detailed
// mode: the values, the verification lines and the state keys.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/woodpol/detail/tests/pn_detail_host.h"

namespace {

using woodpol_detail_test::PnDetailHost;

constexpr int kPlain = 0, kSection = 1, kLength = 5, kForce = 7, kStress = 9;

class PnDetailChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Loaded());
        host_.Rectangle(0.12, 0.4);
        host_.Record().Fc90D = 1.5e6;
        host_.Record().FvD = 1.2e6;
        host_.Record().FmYD = 20.0e6;
        host_.Record().Ft90D = 0.3e6;
        host_.tables.SetDetailedMode(true);
    }
    void Calculate() { host_.Detail().Calculate(); }
    const woodpol::PnDetailOutcome& Out() { return host_.Detail().Outcome(); }
    // "a/(b*c) = r c 1.0" as the report writes it, of hand values.
    std::string Line(const char* head, double stress, double factor, double strength, double ratio, char c)
    {
        return std::string(head) + " = " + host_.Shown(kStress, stress) + "/(" + host_.Shown(kPlain, factor) + "*" +
               host_.Shown(kStress, strength) + ") = " + host_.Shown(kPlain, ratio) + " " + c + " 1.0";
    }

    PnDetailHost host_;
};

// b = 0.1 m at the member end, l = 0.1 m, l1 = 0.3 m, a = 0.05 m (near the end, l between 15 and
// 150 mm): kc,90 = 1 + a (0.15 - l) / 0.017 = 1 + 0.05 * 0.05 / 0.017 = 1.147059;
// sigma = 15 kN / (0.1 * 0.1) = 1.5 MPa; ratio = 1.5 / (1.147059 * 1.5) = 0.871795.
TEST_F(PnDetailChecks, CompressionPerpendicularToTheGrain)
{
    host_.Rectangle(0.1, 0.4);
    host_.Data().TransComp = {.Angle = 0.0, .Dista = 0.05, .LengthL = 0.1, .LengthL1 = 0.3, .Load = -15.0e3, .Enabled = 1};
    Calculate();
    EXPECT_DOUBLE_EQ(Out().TcWidth, 0.1);
    EXPECT_NEAR(Out().Kc90, 1.147059, 1e-6);
    EXPECT_NEAR(Out().SigC90d, 1.5e6, 1e-3);
    EXPECT_NEAR(Out().TcRatio, 0.871795, 1e-6);
    EXPECT_EQ(host_.Value("TC_LoadVal"), host_.WithUnit(kForce, 15.0e3)) << "the load's magnitude";
    EXPECT_EQ(host_.Value("TC_DistaVal"), host_.WithUnit(kLength, 0.05));
    EXPECT_EQ(host_.Value("TC_AngleVal"), host_.Shown(kPlain, 0.0) + " deg");
    EXPECT_EQ(host_.Value("TC_Kc90Val"), host_.Shown(kPlain, 1.147059));
    EXPECT_EQ(host_.Value("TC_fc90Val"), host_.WithUnit(kStress, 1.5e6));
    EXPECT_EQ(host_.Value("TC_VerLine"), Line("Sig c,90,d/(kc,90*f c,90,d)", 1.5e6, 1.147059, 1.5e6, 0.871795, '<'));
    EXPECT_EQ(host_.Condition("TransCompRat=IsOK"), 1);
    EXPECT_EQ(host_.Condition("MemberState=IsOK"), 1);
    // 20 kN: sigma 2.0 MPa, ratio 2.0 / 1.720588 = 1.162393.
    host_.Data().TransComp.Load = 20.0e3;
    Calculate();
    EXPECT_NEAR(Out().TcRatio, 1.162393, 1e-6);
    EXPECT_EQ(host_.Value("TC_VerLine"), Line("Sig c,90,d/(kc,90*f c,90,d)", 2.0e6, 1.147059, 1.5e6, 1.162393, '>'));
    EXPECT_EQ(host_.Condition("TransCompRat=IsNotOK"), 1);
    EXPECT_EQ(host_.Condition("MemberState=IsNotOK"), 1);
    // Disabled and stored without a new calculation: its part is off, its results and the state
    // of the member stay those of the last calculation.
    host_.Data().TransComp.Enabled = 0;
    EXPECT_EQ(host_.Condition("TransComp=IsNotOK"), 1);
    EXPECT_EQ(host_.Condition("MemberState=IsNotOK"), 1);
    Calculate();
    EXPECT_EQ(host_.Condition("MemberState=IsOK"), 1);
}

// A 4 m member, b = 0.12 m, h = 0.4 m; the opening of d = 0.1 m at a quarter of the span, where
// V = 10 - 20 * 0.25 = 5 kN. rho = 0.25 > 0.1: khol = 1.62 / 2.05^2 = 0.385485, reduced for
// b > 0.09 by (0.09 / 0.12)^2 = 0.5625 to 0.216835; tau = 1.5 * 5 kN / ((0.4 - 0.1) * 0.12) =
// 0.208333 MPa; ratio = 0.208333 / (0.216835 * 1.2) = 0.800659.
TEST_F(PnDetailChecks, AnOpening)
{
    host_.Data().Openings.MemberLength = 4.0;
    host_.Data().Openings.Positions = {0.25};
    host_.Data().Openings.Sizes = {0.1};
    host_.Data().Openings.Enabled = 1;
    Calculate();
    ASSERT_EQ(host_.Detail().OpeningResults().size(), 1u);
    const timbercommon::DTR_OpeningResult& r = host_.Detail().OpeningResults()[0];
    EXPECT_NEAR(r.V, 5.0e3, 1e-6);
    EXPECT_NEAR(r.Khol, 0.216835, 1e-6);
    EXPECT_NEAR(r.Tau, 208333.333, 1e-3);
    EXPECT_NEAR(r.Ratio, 0.800659, 1e-6);
    EXPECT_EQ(host_.tables.GetTableKey("OpeningsCount"), 1);
    EXPECT_EQ(host_.Value("OP_NumName"), host_.String(21295) + " 1");
    EXPECT_EQ(host_.Value("OP_PosLiVal"), host_.WithUnit(kLength, 1.0));
    EXPECT_EQ(host_.Value("OP_DiamVal"), host_.WithUnit(kSection, 0.1));
    EXPECT_EQ(host_.Value("OP_VzVal"), host_.WithUnit(kForce, 5.0e3));
    EXPECT_EQ(host_.Value("OP_VerLine"), Line("Tau z,d /(khol*f v,d)", 208333.333, 0.216835, 1.2e6, 0.800659, '<'));
    EXPECT_EQ(host_.Condition("OpeningsRat=IsOK"), 1);
    // In metres from the start the same opening is at 1.0 m.
    host_.Data().Openings.PositionMode = 1;
    host_.Data().Openings.Positions = {1.0};
    Calculate();
    EXPECT_NEAR(host_.Detail().OpeningResults()[0].Ratio, 0.800659, 1e-6);
}

// Equal shear magnitudes at both ends take the member end: V = 10 kN, h = 0.4 m, b = 0.12 m,
// he = 0.3 m, x = 0.1 m, square notch in solid timber (kn 5.0): alpha = 0.75,
// kv = 5 / (sqrt(400) * (sqrt(0.75 - 0.5625) + 0.8 * 0.25 * sqrt(1.333333 - 0.5625)))
//    = 5 / (20 * (0.433013 + 0.175594)) = 0.410774;
// tau = 1.5 * 10 kN / (0.12 * 0.3) = 0.416667 MPa; ratio = 0.416667 / (0.410774 * 1.2) = 0.845287.
TEST_F(PnDetailChecks, ANotch)
{
    host_.TimberKind(0);
    host_.Data().Cuts = {.CutType = 0, .Case = 0, .La = 0.1, .Lb = 5.0, .He = 0.3, .Enabled = 1};
    Calculate();
    EXPECT_NEAR(Out().CutShear, 10.0e3, 1e-6);
    EXPECT_NEAR(Out().Kv, 0.410774, 1e-6);
    EXPECT_NEAR(Out().CutTau, 416666.667, 1e-3);
    EXPECT_NEAR(Out().CutRatio, 0.845287, 1e-6);
    EXPECT_EQ(host_.Value("CUT_CaseVal"), "1");
    EXPECT_EQ(host_.Value("CUT_Type"), host_.String(24632));
    EXPECT_EQ(host_.Value("CUT_KvVal"), host_.Shown(kPlain, 0.410774));
    EXPECT_EQ(host_.Value("CUT_VerLine"), Line("Tau z,d/(kv*f v,d)", 416666.667, 0.410774, 1.2e6, 0.845287, '<'));
    EXPECT_EQ(host_.Condition("CutsRat=IsOK"), 1);
    // Glulam takes kn 6.5: kv = 6.5 / 12.172142 = 0.534006.
    host_.TimberKind(1);
    Calculate();
    EXPECT_NEAR(Out().Kv, 0.534006, 1e-6);
    // On the side opposite the support kv is 1.0 whatever the geometry.
    host_.Data().Cuts.CutType = 1;
    Calculate();
    EXPECT_EQ(Out().Kv, 1.0);
    EXPECT_EQ(host_.Condition("CutType=Type1"), 1);
}

// Curved beam, M = 50 kNm, alpha 5 deg, r_in = 10 m, h_ap = 0.6 m, t = 30 mm, V/V0 = 0.5,
// b = 0.12 m: sigma0 = 6 * 50 kNm / (0.12 * 0.36) = 6.944444 MPa; tan 5 = 0.087489;
// rho = 0.6 / 10.3 = 0.058252; r_in / t = 333 >= 240: kr = 1.0;
// kl = (1 + 1.4 * 0.087489 + 5.4 * 0.007654) + (0.35 - 8 * 0.087489) * rho
//      + (0.6 + 8.3 * 0.087489 - 7.8 * 0.007654) * rho^2 + 6 * 0.007654 * rho^3 = 1.147741;
// sigma m,d = 7.970421 MPa, ratio 1 = 7.970421 / 20 = 0.398521;
// kp = 0.2 * 0.087489 + (0.25 - 1.5 * 0.087489 + 2.6 * 0.007654) * rho
//      + (2.1 * 0.087489 - 4 * 0.007654) * rho^2 = 0.026095;
// sigma t,90,d = 0.181216 MPa; kvol = (V0/V)^0.2 = 2^0.2 = 1.148698 for the field V/V0 = 0.5:
// ratio 2 = 0.181216 / (1.148698 * 1.4 * 0.3) = 0.375613.
TEST_F(PnDetailChecks, AnApexZone)
{
    host_.Data().Curves = {.Type = 2, .Mapd = -50.0e3, .Alfa = 5.0, .Rin = 10.0, .Hap = 0.6, .T = 0.03,
                           .VolumeRatio = 0.5, .Enabled = 1};
    Calculate();
    EXPECT_EQ(Out().Kr, 1.0);
    EXPECT_NEAR(Out().Kl, 1.147741, 1e-6);
    EXPECT_NEAR(Out().SigMd, 7.970421e6, 1.0);
    EXPECT_NEAR(Out().CurRatio1, 0.398521, 1e-6);
    EXPECT_EQ(Out().Kdis, 1.4);
    EXPECT_NEAR(Out().Kp, 0.026095, 1e-6);
    EXPECT_NEAR(Out().SigT90d, 181215.5, 0.1);
    EXPECT_NEAR(Out().CurRatio2, 0.375613, 1e-6);
    EXPECT_EQ(host_.Value("CUR_Type"), host_.String(24585));
    EXPECT_EQ(host_.Condition("CurvesType=Type1"), 1);
    EXPECT_EQ(host_.Value("CUR_alfaVal"), host_.Shown(kPlain, 5.0) + " deg");
    EXPECT_EQ(host_.Value("CUR_VerLine1"), Line("Sig m,alf,d/(kr*f m,y,d)", 7.970421e6, 1.0, 20.0e6, 0.398521, '<'));
    EXPECT_EQ(host_.Value("CUR_VerLine2"),
              "Sig t,90,d/(kdis*(V/Vo)^-0.2*f t,90,d) = " + host_.Shown(kStress, 181215.5) + "/(" +
                  host_.Shown(kPlain, 1.4) + "*(" + host_.Shown(kPlain, 0.5) + ")^-0.2*" + host_.Shown(kStress, 0.3e6) +
                  ") = " + host_.Shown(kPlain, 0.375613) + " < 1.0");
    EXPECT_EQ(host_.Condition("MemberState=IsOK"), 1);
    // A pitched cambered beam takes kdis 1.7; a double tapered one no curvature: rho 0, kr 1.0,
    // kl = 1 + 1.4 * 0.087489 + 5.4 * 0.007654 = 1.163817.
    host_.Data().Curves.Type = 3;
    Calculate();
    EXPECT_EQ(Out().Kdis, 1.7);
    host_.Data().Curves.Type = 1;
    host_.Data().Curves.T = 1.0;
    Calculate();
    EXPECT_EQ(Out().Kr, 1.0);
    EXPECT_NEAR(Out().Kl, 1.163817, 1e-6);
    // The angle is clamped before it is used and reported.
    host_.Data().Curves.Alfa = 95.0;
    Calculate();
    EXPECT_EQ(Out().CurAlfa, 89.999);
}

// No check enabled: every result 0, no opening, the member passes; the count of openings follows
// the stored positions. An opening without a result, and an index outside the list of a
// calculated one (beyond it, or negative as the host's 0xFFFF), read as the empty list: no value
// and no line, none of them a 0 that looks computed, no position; the state keys stay those of
// the openings calculated.
TEST_F(PnDetailChecks, NothingEnabled)
{
    const char* const noOpening[] = {"OP_DiamVal", "OP_WidthVal", "OP_HigthVal", "OP_KholVal",
                                     "OP_VzVal",   "OP_TauVal",   "OP_VerLine"};
    host_.Data().Openings.Positions = {0.2, 0.5, 0.8};
    Calculate();
    EXPECT_EQ(Out().TcRatio, 0.0);
    EXPECT_EQ(Out().CutRatio, 0.0);
    EXPECT_TRUE(host_.Detail().OpeningResults().empty());
    EXPECT_EQ(host_.tables.GetTableKey("OpeningsCount"), 3);
    EXPECT_EQ(host_.Condition("MemberState=IsOK"), 1);
    EXPECT_EQ(host_.Condition("Openings=IsNotOK"), 1);
    // Its number still counts from 1.
    host_.tables.Detailed()->SetReportRow(2);
    EXPECT_EQ(host_.Value("OP_NumName"), host_.String(21295) + " 3");
    for (const char* key : noOpening) EXPECT_EQ(host_.Value(key), "") << key;

    // The opening of AnOpening against fv,d = 0.15 MPa: ratio 0.800659 * 1.2 / 0.15 = 6.41 > 1.
    host_.Record().FvD = 0.15e6;
    host_.Data().Openings = {.PositionMode = 0, .Positions = {0.25}, .Sizes = {0.1}, .MemberLength = 4.0, .Enabled = 1};
    Calculate();
    ASSERT_EQ(host_.Detail().OpeningResults().size(), 1u);
    for (const SHORT row : {SHORT{1}, SHORT{-1}}) {
        host_.tables.Detailed()->SetReportRow(row);
        for (const char* key : noOpening) EXPECT_EQ(host_.Value(key), "") << row << " " << key;
        EXPECT_EQ(host_.Value("OP_PosLiVal"), host_.WithUnit(kLength, 0.0)) << row;
        EXPECT_EQ(host_.Value("OP_NumName"), host_.String(21295) + " " + std::to_string(row + 1)) << row;
        EXPECT_EQ(host_.Condition("OpeningsRat=IsNotOK"), 1) << row;
        EXPECT_EQ(host_.Condition("MemberState=IsNotOK"), 1) << row;
    }
}

// A check that cannot be formed (no section from the host, an opening as deep as the section)
// gives no number: it was not made, which is never a pass nor a failure. Its values it did not
// find are empty (the opening's size, of the input, stays), its line and the verdict of the
// checks say why it is not checkable; a failing check beside it fails the checks.
TEST_F(PnDetailChecks, NoNumberNeverPasses)
{
    const std::string why = "Not checkable: " + host_.String(24670);
    host_.Rectangle(0.12, 0.1);
    host_.Data().Openings = {.PositionMode = 0, .Positions = {0.5}, .Sizes = {0.1}, .MemberLength = 4.0, .Enabled = 1};
    host_.ShearAlong(10.0e3, 8.0e3);
    Calculate();
    EXPECT_TRUE(std::isnan(host_.Detail().OpeningResults()[0].Ratio));
    EXPECT_EQ(host_.Value("OP_DiamVal"), host_.WithUnit(kSection, 0.1));
    for (const char* key : {"OP_WidthVal", "OP_HigthVal", "OP_KholVal", "OP_VzVal", "OP_TauVal"})
        EXPECT_EQ(host_.Value(key), "") << key;
    EXPECT_EQ(host_.Value("OP_VerLine"), why);
    for (const char* state : {"OpeningsRat", "MemberState"}) {
        EXPECT_EQ(host_.Condition(std::string(state) + "=IsNotCheckable"), 1) << state;
        EXPECT_EQ(host_.Condition(std::string(state) + "=IsNotOK"), 0) << state;
        EXPECT_EQ(host_.Condition(std::string(state) + "=IsOK"), 0) << state;
    }
    EXPECT_EQ(host_.Value("MemberNotCheckable"), why);

    // Compression of 30 kN on 0.12 x 0.1 m beside it: sigma 2.5 MPa, kc,90 = 1.147059 (as in
    // CompressionPerpendicularToTheGrain), 2.5 / (1.147059 * 1.5) = 1.452991 > 1.
    host_.Data().TransComp = {.Angle = 0.0, .Dista = 0.05, .LengthL = 0.1, .LengthL1 = 0.3, .Load = 30.0e3, .Enabled = 1};
    Calculate();
    EXPECT_NEAR(Out().TcRatio, 1.452991, 1e-6);
    EXPECT_EQ(host_.Condition("MemberState=IsNotOK"), 1);
    EXPECT_EQ(host_.Value("MemberNotCheckable"), "");

    host_.Rectangle(0.0, 0.4);
    host_.Data().TransComp = {.Angle = 0.0, .Dista = 0.05, .LengthL = 0.1, .LengthL1 = 0.3, .Load = 15.0e3, .Enabled = 1};
    host_.Data().Openings.Enabled = 0;
    Calculate();
    EXPECT_TRUE(std::isnan(Out().TcRatio));
    EXPECT_EQ(host_.Condition("TransCompRat=IsNotCheckable"), 1);
    EXPECT_EQ(host_.Value("TC_Kc90Val"), "");
    EXPECT_EQ(host_.Value("TC_LoadVal"), host_.WithUnit(kForce, 15.0e3));
    EXPECT_EQ(host_.Value("TC_VerLine"), why);
}

// The host's cause of a check it could not give the data of follows the module's reason wherever
// it is said (the check's line, the verdict's, the interface's) while the check was not made, and
// is said of nothing else; the next calculation forgets it.
TEST_F(PnDetailChecks, TheHostsCauseFollowsTheReasonOfACheckNotMade)
{
    const std::string why = host_.String(24670) + "; from the file: no point";
    host_.Rectangle(0.12, 0.1);
    host_.Data().Openings = {.PositionMode = 0, .Positions = {0.5}, .Sizes = {0.1}, .MemberLength = 4.0, .Enabled = 1};
    host_.Data().TransComp = {.Angle = 0.0, .Dista = 0.05, .LengthL = 0.1, .LengthL1 = 0.3, .Load = 15.0e3, .Enabled = 1};
    host_.ShearAlong(10.0e3, 8.0e3);
    Calculate();
    ASSERT_EQ(host_.Detail().PutHostCause("openings", 0, "from the file: no point"), S_OK);
    ASSERT_EQ(host_.Detail().PutHostCause("compression", 0, "from the file: no point"), S_OK);
    EXPECT_EQ(host_.Detail().NotCheckable("openings", 0), why);
    EXPECT_EQ(host_.Value("OP_VerLine"), "Not checkable: " + why);
    EXPECT_EQ(host_.Value("MemberNotCheckable"), "Not checkable: " + why);
    EXPECT_EQ(host_.Detail().NotCheckable("compression", 0), "");
    EXPECT_EQ(host_.Value("TC_VerLine").find("from the file"), std::string::npos);

    Calculate();
    EXPECT_EQ(host_.Value("OP_VerLine"), "Not checkable: " + host_.String(24670));
}

}  // namespace
