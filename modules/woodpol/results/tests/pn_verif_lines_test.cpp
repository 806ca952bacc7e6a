// woodpol's verification lines over records set by hand: the formula of line 1 by stress case,
// the sign of N, the governing alternative and the parity of the governing formula, its tail,
// the lines of buckling and shear, and a point not checkable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/results/pn_verif_lines.h"
#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_verif_lines_test {
namespace {

using woodpol_test::PnResultsHost;

constexpr int kStress = 9;
constexpr int kPlain = 0;

class PnVerifLinesTest : public ::testing::Test {
protected:
    // A checked point: sigma t 10, sigma c 6, sigma m,y 8 (governing 9), sigma m,z 4 (governing 5),
    // ft 14, fc 12, fm,y 16, fm,z 20 MPa; km 0.7, kc,y 0.8, kc,z 0.5; ratios axial 0.1, section
    // 0.5, member 0.6; limit 1.
    PnVerifLinesTest()
    {
        woodpol::CODE_Result& r = h.Calculated();
        r.SigmaT = 10e6, r.SigmaC = 6e6, r.SigmaMy1 = 8e6, r.SigmaMz1 = -4e6, r.GovSigmaMy = 9e6, r.GovSigmaMz = 5e6;
        r.FtD = 14e6, r.FcD = 12e6, r.FmYD = 16e6, r.FmZD = 20e6, r.FvD = 1.5e6;
        r.Km = 0.7, r.KcY = 0.8, r.KcZ = 0.5, r.Kc = 0.5, r.Kcrit = 0.9;
        r.RatioAxial = 0.1, r.RatioSection = 0.5, r.RatioMember = 0.6, r.LimitRatio = 1.0;
        r.SectionCandidate = 1, r.MemberCandidate = 2;
        h.SetForces(1e4, 1e3, 1e3, 0.0, 0.0);
    }
    std::string S(double v) { return h.Shown(kStress, v); }
    std::string P(double v) { return h.Shown(kPlain, v); }
    std::string Line(int number) { return woodpol::PnVerifLine(h.tables, number); }
    // " =   g   < 1  clause" of a positive governing ratio.
    std::string Tail(double g, const char* clause)
    {
        return " =   " + P(g) + "   " + (g < 1.0 ? "<" : ">") + " " + P(1.0) + "  " + clause;
    }

    PnResultsHost h;
};

// Line 1 by stress case. The member ratio 0.6 governs (index 2, even) unless the row sets the
// section ratio above it (index 1, odd); N 10 kN is compression, -10 kN tension.
TEST_F(PnVerifLinesTest, LineOneByStressCase)
{
    struct Case {
        SHORT stressCase;
        double n;
        double ratioSection;
        bool fire;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, -1e4, 0.5, false, "Sig_t,0,d/f t,0,d = " + S(10e6) + "/" + S(14e6) + Tail(0.6, "[4.1.1]")},
        {0, -1e4, 0.5, true, "Sig_t,0,d,fi/f t,0,d,fi = " + S(10e6) + "/" + S(14e6) + Tail(0.6, "[4.1.6]")},
        {2, 0.0, 0.5, false, "Sig_m,z,d/f m,z,d = " + S(4e6) + "/" + S(20e6) + Tail(0.6, "[4.1.5(1)]")},
        {2, 0.0, 0.5, true, "Sig_m,z,d,fi/f m,z,d,fi = " + S(5e6) + "/" + S(20e6) + Tail(0.6, "[4.1.5(1)]")},
        {3, 0.0, 0.8, false,
         "km*Sig_m,y,d/f m,y,d + Sig_m,z,d/f m,z,d = " + P(0.7) + "*" + S(8e6) + "/" + S(16e6) + " + " + S(4e6) +
             "/" + S(20e6) + Tail(0.8, "[4.1.5(1)]")},
        {3, 0.0, 0.5, false,
         "Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d = " + S(8e6) + "/" + S(16e6) + " + " + P(0.7) + "*" + S(4e6) +
             "/" + S(20e6) + Tail(0.6, "[4.1.5(1)]")},
        {5, -1e4, 0.5, false,
         "Sig_t,0,d/f t,0,d + Sig_m,y,d/f m,y,d = " + S(6e6) + "/" + S(14e6) + " + " + S(8e6) + "/" + S(16e6) +
             Tail(0.6, "[4.1.6]")},
        {5, 1e-12, 0.8, false,
         "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d = (" + S(6e6) + "/" + S(12e6) + ")^2 + " + S(8e6) + "/" +
             S(16e6) + Tail(0.8, "[4.1.7(1)]")},
        {5, 1e4, 0.5, false,
         "Sig_c,0,d/(kc,y*f c,0,d) + Sig_m,y,d/f m,y,d = " + S(6e6) + "/(" + P(0.8) + "*" + S(12e6) + ") + " +
             S(8e6) + "/" + S(16e6) + Tail(0.6, "[4.2.1(3)]")},
        {5, 1e4, 0.5, true,
         "Sig_c,0,d,fi/(kc,y*f c,0,d,fi) + Sig_m,y,d,fi/f m,y,d,fi = " + S(6e6) + "/(" + P(0.8) + "*" + S(12e6) +
             ") + " + S(9e6) + "/" + S(16e6) + Tail(0.6, "[4.2.1(3)]")},
        {6, 0.0, 0.5, false,
         "Sig_t,0,d/f t,0,d + Sig_m,z,d/f m,z,d = " + S(6e6) + "/" + S(14e6) + " + " + S(4e6) + "/" + S(20e6) +
             Tail(0.6, "[4.1.6]")},
        {6, 1e4, 0.5, false,
         "Sig_c,0,d/(kc,y*f c,0,d) + km*Sig_m,z,d/f m,z,d = " + S(6e6) + "/(" + P(0.8) + "*" + S(12e6) + ") + " +
             P(0.7) + "*" + S(4e6) + "/" + S(20e6) + Tail(0.6, "[4.2.1(3)]")},
        {7, -1e4, 0.5, false,
         "Sig_t,0,d/f t,0,d + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d" + Tail(0.6, "[4.1.6]")},
        {7, 1e4, 0.5, false,
         "(Sig_c,0,d/kc,y*f c,0,d) + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d" + Tail(0.6, "[4.2.1(3)]")},
        {7, 1e4, 0.8, true,
         "(Sig_c,0,d,fi/f c,0,d,fi)^2 + km*Sig_m,y,d,fi/f m,y,d,fi + Sig_m,z,d,fi/f m,z,d,fi" +
             Tail(0.8, "[4.1.7(1)]")},
        {8, 1e4, 0.5, false, ""},
    };
    for (const Case& c : cases) {
        woodpol::CODE_Result& r = h.Record();
        r.StressCase = c.stressCase;
        r.RatioSection = c.ratioSection;
        r.FireCase = c.fire ? 1 : 0;
        h.SetForces(c.n, 1e3, 1e3, 0.0, 0.0);
        EXPECT_EQ(Line(1), c.expected) << c.stressCase << " " << c.n << " " << c.ratioSection << " " << c.fire;
    }
}

// Case 7 takes the strength formula when both relative slenderness values are at most 0.5, or
// when buckling was not checked, although the member ratio governs.
TEST_F(PnVerifLinesTest, CaseSevenStrengthWithoutBuckling)
{
    woodpol::CODE_Result& r = h.Record();
    r.StressCase = 7;
    r.LambdaRelY = 0.5, r.LambdaRelZ = 0.5;
    const std::string strength =
        "(Sig_c,0,d/f c,0,d)^2 + Sig_m,y,d/f m,y,d + km*Sig_m,z,d/f m,z,d" + Tail(0.6, "[4.1.7(1)]");
    EXPECT_EQ(Line(1), strength);
    r.LambdaRelZ = 0.6;
    r.Flags = woodpol::kFlagNoFlexuralBuckling;
    EXPECT_EQ(Line(1), strength);
}

// Cases 1 and 4 carry their own ratio: |8/16| = 0.5; 6/12 = 0.5. A ratio equal to the limit is
// '>', a negative governing ratio stands between bars, and a divisor of zero prints no ratio
// and no '<'.
TEST_F(PnVerifLinesTest, OwnRatiosSignsAndBars)
{
    woodpol::CODE_Result& r = h.Record();
    r.StressCase = 1;
    EXPECT_EQ(Line(1), "Sig_m,y,d/f m,y,d = " + S(8e6) + "/" + S(16e6) + " = " + P(0.5) + " < " + P(1.0) +
                           "   [4.1.5(1)]");
    r.LimitRatio = 0.5;
    EXPECT_EQ(Line(1), "Sig_m,y,d/f m,y,d = " + S(8e6) + "/" + S(16e6) + " = " + P(0.5) + " > " + P(0.5) +
                           "   [4.1.5(1)]");
    r.LimitRatio = 1.0;
    r.FmYD = 0.0;
    EXPECT_EQ(Line(1), "Sig_m,y,d/f m,y,d = " + S(8e6) + "/" + S(0.0) + " =  > " + P(1.0) + "   [4.1.5(1)]");
    r.StressCase = 4;
    EXPECT_EQ(Line(1), "Sig_c,0,d/f c,0,d = " + S(6e6) + "/" + S(12e6) + "  = " + P(0.5) + " < " + P(1.0) +
                           "   [4.1.3]");
    r.FireCase = 1;
    EXPECT_EQ(Line(1), "Sig_c,0,d,fi/f c,0,d,fi = " + S(6e6) + "/" + S(12e6) + "  = " + P(0.5) + " < " + P(1.0) +
                           "   [4.1.3(1)]");
    r.FireCase = 0;
    r.StressCase = 2;
    r.RatioAxial = -0.3, r.RatioSection = -0.4, r.RatioMember = -0.5;
    EXPECT_EQ(Line(1), "Sig_m,z,d/f m,z,d = " + S(4e6) + "/" + S(20e6) + " = | " + P(-0.3) + " | < " + P(1.0) +
                           "  [4.1.5(1)]");
}

// Line 2: lateral buckling when asked and checked (9 / (0.9 16)); column buckling of case 4.
TEST_F(PnVerifLinesTest, LineTwoLateralAndColumnBuckling)
{
    woodpol::CODE_Result& r = h.Record();
    r.RatioBendingY = 0.625;
    r.StressCase = 1;
    EXPECT_EQ(Line(2), "");  // lateral buckling not asked
    h.Def().LaterBuck = 1;
    EXPECT_EQ(Line(2), "Sig_m,y,d/(kcrit*f m,y,d) = " + S(8e6) + "/(" + P(0.9) + "*" + S(16e6) + ") = " +
                           P(0.625) + " < " + P(1.0) + "   [4.2.2(1)]");
    r.Flags = woodpol::kFlagNoLateralBuckling;
    EXPECT_EQ(Line(2), "");
    r.Flags = 0;
    r.StressCase = 4;
    r.RatioAxial = 1.0;
    EXPECT_EQ(Line(2), "Sig_c,0,d/(kc*f c,0,d) = " + S(6e6) + "/(" + P(0.5) + "*" + S(12e6) + ") = " + P(1.0) +
                           " > " + P(1.0) + "   [4.1.3(1)]");
    r.Flags = woodpol::kFlagNoFlexuralBuckling;
    EXPECT_EQ(Line(2), "");
    for (const SHORT stressCase : {0, 2, 6, 8}) {
        r.StressCase = stressCase;
        EXPECT_EQ(Line(2), "") << stressCase;
    }
}

// Both shear forces: the y part ends in eight spaces, one clause at the end.
TEST_F(PnVerifLinesTest, LineThreeBothShearForces)
{
    woodpol::CODE_Result& r = h.Record();
    r.TauY = -0.3e6, r.TauZ = 0.6e6, r.RatioShearY = 0.2, r.RatioShearZ = 0.4;
    h.SetForces(0.0, 0.0, 0.0, -1e3, 1e3);
    EXPECT_EQ(Line(3), "Tau y,d/f v,d = " + S(0.3e6) + "/" + S(1.5e6) + " = " + P(0.2) + " < " + P(1.0) +
                           "        Tau z,d/f v,d = " + S(0.6e6) + "/" + S(1.5e6) + " = " + P(0.4) + " < " +
                           P(1.0) + "   [4.1.8.1(1)]");
    h.SetForces(0.0, 0.0, 0.0, -1e3, 0.0);
    EXPECT_EQ(Line(3), "Tau y,d/f v,d = " + S(0.3e6) + "/" + S(1.5e6) + " = " + P(0.2) + " < " + P(1.0) +
                           "    [4.1.8.1(1)]");
    r.FireCase = 1;
    EXPECT_EQ(Line(3), "Tau y,d,fi/f v,d,fi = " + S(0.3e6) + "/" + S(1.5e6) + " = " + P(0.2) + " < " + P(1.0) +
                           "    [4.1.8.1(1)]");
}

// A point not checkable gives its reason in line 1 and nothing else; a record no check wrote
// shows no line.
TEST_F(PnVerifLinesTest, NotCheckableAndNotCalculated)
{
    woodpol::CODE_Result& r = h.Record();
    r.StressCase = 2;
    r.Status = woodpol::kStatusNotCheckable;
    EXPECT_EQ(Line(1).rfind("Not checkable: ", 0), 0u) << Line(1);
    for (int number = 2; number <= 4; ++number) EXPECT_EQ(Line(number), "") << number;
    h.Record().Reset();
    for (int number = 1; number <= 4; ++number) EXPECT_EQ(Line(number), "") << number;
}

}  // namespace
}  // namespace pn_verif_lines_test
