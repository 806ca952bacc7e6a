// The web panel between stiffeners under normal and shear stress (SNiP table 21 and formulas 74
// to 76), and bending with limited plastic strains in a slender web. The welded girder: hef 0.96,
// tw 0.008, tf 0.02, bf 0.3, hef/tw 120, lambda_w = 120k = 4.095937; Iy 3.471424e-3.
#include <gtest/gtest.h>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

// My 1000 kN·m and Qz 300 kN: sigma = My·(0.5 - 0.02)/Iy = 138.272 MPa, tau = 300e3/(0.96·0.008)
// = 39.0625 MPa.
StrengthInput GirderInBending()
{
    StrengthInput in = WeldedGirder();
    in.forces = {0.0, 1.0e6, 0.0, 0.0, 3.0e5};
    in.stresses.tauZMean = 3.0e5 / 7.68e-3;
    in.member.stressState = 1;
    return in;
}

TEST(WebPanel, WeldedGirderBetweenStiffeners)
{
    const StrengthInput in = GirderInBending();
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = WebPanelCheck(in, WebAxis::Y, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // delta = 0.8·(0.3/0.96)·(0.02/0.008)³ = 3.90625: ccr = 33.3 + 1.3·1.90625/2 = 34.53906;
    // sigma_cr = ccr·Ry/lambda_w² = 494.100 MPa.
    EXPECT_NEAR(r.WebCritical[2], 4.9410047743e8, 1.0);
    // a = 2.4 > hef: mu = 2.5, d = hef, lambda_ef = lambda_w;
    // tau_cr = 10.3·(1 + 0.76/6.25)·139.2/lambda_w² = 95.853 MPa.
    EXPECT_NEAR(r.WebCritical[1], 9.5853493778e7, 1.0);
    // sqrt((138.272/494.100)² + (39.0625/95.853)²) = 0.494357
    EXPECT_NEAR(out.ratio, 0.4943566139, 1e-9);
    EXPECT_EQ(r.WebLimits[4], 3.2);
    // a = 2.4 > 2·hef: the panel is outside the stiffener rule (message bit only).
    EXPECT_EQ(r.Flags, kFlagWebPanelLong);
}

TEST(WebPanel, FactorsDivideTheRatio)
{
    StrengthInput in = GirderInBending();
    in.material.gammaC1 = 0.9;
    in.material.gammaN = 1.1;
    CODE_Result r = PreparedRecord(in);
    // 0.494357 / (0.9/1.1)
    EXPECT_NEAR(WebPanelCheck(in, WebAxis::Y, r).ratio, 0.4943566139 * 1.1 / 0.9, 1e-9);
}

TEST(WebPanel, CriticalFactorCcrOverDelta)
{
    // tf = tw makes delta = 0.8·bf/hef; lambda_w set to 4: sigma_cr = ccr·240/16 MPa.
    const struct {
        double delta;
        double ccr;
    } cases[] = {{0.5, 30.0},  {0.8, 30.0},  {0.9, 30.75}, {3.0, 33.95},
                 {5.0, 34.6},  {8.0, 34.85}, {10.0, 35.1}, {12.0, 35.5}};
    for (const auto& c : cases) {
        StrengthInput in = GirderInBending();
        in.section.flangeThickness = in.section.flangeThickness2 = in.section.webThickness;
        in.section.flangeWidth = c.delta * 0.96 / 0.8;
        CODE_Result r = PreparedRecord(in);
        r.WebLimits[2] = 4.0;
        ASSERT_EQ(WebPanelCheck(in, WebAxis::Y, r).fault, StrengthFault::None);
        EXPECT_NEAR(r.WebCritical[2] / 1.5e7, c.ccr, 1e-9) << c.delta;
    }
}

TEST(WebPanel, SlendernessBounds)
{
    const struct {
        const char* name;
        double lambdaW;
        double panel;
        LONG flags;
        bool ratio;
    } cases[] = {
        {"stocky web", 3.0, 2.4, 0, false},
        {"at 3.2", 3.2, 2.4, 0, false},
        {"panel at 1.5 hef", 5.0, 1.44, 0, true},
        {"panel the whole base length", 5.0, 6.0, kFlagWebPanelLong, true},
        {"at 6", 6.0, 1.44, 0, true},
        {"above 6", 6.5, 1.44, kFlagLocalStability | kFlagWebPanelSlender, false},
        {"above 6, long panel", 6.5, 6.0, kFlagLocalStability | kFlagWebPanelSlender, false},
    };
    for (const auto& c : cases) {
        StrengthInput in = GirderInBending();
        in.member.panelLength = c.panel;
        CODE_Result r = PreparedRecord(in);
        r.WebLimits[2] = c.lambdaW;
        const StrengthOutcome out = WebPanelCheck(in, WebAxis::Y, r);
        ASSERT_EQ(out.fault, StrengthFault::None) << c.name;
        EXPECT_EQ(r.Flags, c.flags) << c.name;
        EXPECT_EQ(out.ratio > 0.0, c.ratio) << c.name;
        EXPECT_EQ(r.WebLimits[4], 3.2) << c.name;
    }
}

TEST(WebPanel, ShortPanelTakesItsLengthForShear)
{
    // a = 1.5·hef = 1.44: mu = 1.5, d = hef; tau_cr = 10.3·(1 + 0.76/2.25)·139.2/lambda_w²
    // = 114.328 MPa.
    StrengthInput in = GirderInBending();
    in.member.panelLength = 1.44;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(WebPanelCheck(in, WebAxis::Y, r).fault, StrengthFault::None);
    EXPECT_NEAR(r.WebCritical[1], 1.1432834691e8, 1.0);
}

TEST(WebPanel, WhichSectionsAndAxes)
{
    const struct {
        int group;
        int family;
        WebAxis axis;
        bool applies;
    } cases[] = {
        {1, 10, WebAxis::Y, true}, {2, 5, WebAxis::Y, true}, {9, 17, WebAxis::Y, true}, {8, 9, WebAxis::Y, true},
        {3, 11, WebAxis::Y, true}, {3, 11, WebAxis::Z, true}, {1, 10, WebAxis::Z, false},
        {4, 12, WebAxis::Y, false}, {8, 8, WebAxis::Y, false},
    };
    for (const auto& c : cases) {
        StrengthInput in = GirderInBending();
        in.section.group = c.group;
        in.section.family = c.family;
        in.forces.Mz = 1.0e5;
        CODE_Result r = PreparedRecord(in);
        WebPanelCheck(in, c.axis, r);
        EXPECT_EQ(r.WebLimits[4] == 3.2, c.applies) << c.group << " " << c.family;
    }
}

TEST(WebPanel, BoxFlangesAboutZ)
{
    // About z the flanges act as web: tw = tf = 0.01, their flange tf = tw = 0.008, bf = h = 1.5,
    // hef = 0.01·120 = 1.2, lambda_w = WebLimits[3] = 120k. delta = 0.8·(1.5/1.2)·0.8³ = 0.512:
    // ccr = 30, sigma_cr = 30·Ry/lambda_w² = 429.167 MPa. a = 2.4: mu = 2, d = hef,
    // tau_cr = 10.3·1.19·139.2/lambda_w² = 101.699 MPa. sigma = Mz·(0.62 - 0.008)/Iz = 153 MPa,
    // tau_y,m = 40 MPa: sqrt((153/429.167)² + (40/101.699)²) = 0.530843.
    StrengthInput in = WeldedGirder();
    in.section.group = 3;
    in.section.family = 11;
    in.section.shapeCode = 31;
    in.section.depth = 1.5;
    in.section.flangeThickness = 0.01;
    in.section.flangeRatio = 120.0;
    in.section.fibreZ1 = in.section.fibreZ2 = 0.62;
    in.section.inertiaZ = 2.0e-3;
    in.forces = {0.0, 0.0, 5.0e5, 0.0, 0.0};
    in.stresses.tauYMean = 4.0e7;
    in.member.stressState = 2;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = WebPanelCheck(in, WebAxis::Z, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    EXPECT_NEAR(r.WebCritical[3], 4.2916666667e8, 1.0);
    EXPECT_NEAR(r.WebCritical[0], 1.0169905278e8, 1.0);
    EXPECT_EQ(r.WebCritical[1], 0.0);
    EXPECT_EQ(r.WebCritical[2], 0.0);
    EXPECT_NEAR(out.ratio, 0.5308429467, 1e-9);
}

TEST(WebPanel, NoPanelLengthIsAFault)
{
    StrengthInput in = GirderInBending();
    in.member.panelLength = 0.0;
    in.member.baseLength = 6.0;
    CODE_Result r = PreparedRecord(in);
    EXPECT_EQ(WebPanelCheck(in, WebAxis::Y, r).fault, StrengthFault::PanelLength);
}

TEST(PlasticWeb, WeldedGirder)
{
    StrengthInput in = GirderInBending();
    CODE_Result r;
    const StrengthOutcome out = PlasticWebCheck(in, WebAxis::Y, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // Af/Aw = 0.012/0.00768 = 1.5625; t = 39.0625/139.2;
    // alpha = 0.24 - 0.15·t² - 0.0085·(4.095937 - 2.2)² = 0.197634;
    // 1e6 / (240e6·0.96²·0.008·(1.5625 + 0.197634)) = 0.321078
    EXPECT_NEAR(out.ratio, 0.3210780466, 1e-9);
    EXPECT_EQ(r.Flags, 0);
}

TEST(PlasticWeb, Gates)
{
    const struct {
        const char* name;
        double webRatio;
        double flangeArea;
        double tau;
        LONG flags;
        bool ratio;
    } cases[] = {
        {"lambda_w 2.048 below 2.2", 60.0, 0.012, 3.9e7, 0, false},
        {"Af/Aw 0.2", 120.0, 0.001536, 3.9e7, 0, false},
        {"Af/Aw 0.25", 120.0, 0.00192, 3.9e7, 0, true},
        {"tau above 0.9 Rs", 120.0, 0.012, 1.26e8, 0, false},
        {"tau at 0.9 Rs", 120.0, 0.012, 0.9 * kRs, 0, true},
        // 180·k = 6.144 > 6 fails whatever the other gates
        {"lambda_w above 6", 180.0, 0.001, 1.3e8, kFlagLocalStability | kFlagPlasticWebSlender, false},
    };
    for (const auto& c : cases) {
        StrengthInput in = GirderInBending();
        in.section.webRatio = c.webRatio;
        in.plastic.flangeArea = c.flangeArea;
        in.stresses.tauZMean = c.tau;
        CODE_Result r;
        const StrengthOutcome out = PlasticWebCheck(in, WebAxis::Y, r);
        ASSERT_EQ(out.fault, StrengthFault::None) << c.name;
        EXPECT_EQ(out.ratio > 0.0, c.ratio) << c.name;
        EXPECT_EQ(r.Flags, c.flags) << c.name;
    }
}

TEST(PlasticWeb, BoxFlangesAboutZTakeTheirOwnThickness)
{
    // About z the flange plates act as web: hef = tf·FlangeRatio = 0.01·120 = 1.2, t = tf = 0.01,
    // lambda_w = 120k = 4.095937; tau_y,m = 40 MPa, t = 40/139.2 = 0.287356;
    // alpha = 0.24 - 0.15·t² - 0.0085·(4.095937 - 2.2)² = 0.197060;
    // Mz / (Ry·hef²·t·(Af/Aw + alpha)) = 5e5 / (240e6·1.44·0.01·(1.5625 + 0.197060)) = 0.0822228.
    StrengthInput in = WeldedGirder();
    in.section.group = 3;
    in.section.family = 11;
    in.section.shapeCode = 31;
    in.section.flangeThickness = 0.01;
    in.section.flangeRatio = 120.0;
    in.forces = {0.0, 0.0, 5.0e5, 0.0, 0.0};
    in.stresses.tauYMean = 4.0e7;
    in.member.stressState = 2;
    CODE_Result r;
    const StrengthOutcome out = PlasticWebCheck(in, WebAxis::Z, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    EXPECT_NEAR(out.ratio, 0.0822227840, 1e-9);
}

TEST(PlasticWeb, NoWebAreaIsAFault)
{
    StrengthInput in = GirderInBending();
    in.plastic.webArea = 0.0;
    CODE_Result r;
    EXPECT_EQ(PlasticWebCheck(in, WebAxis::Y, r).fault, StrengthFault::SectionValue);
}

// The girder through the section check with plastic design.
TEST(SectionResistance, WeldedGirderWithSlenderWeb)
{
    StrengthInput in = GirderInBending();
    in.stresses.sigmaY1 = 1.0e6 * 0.5 / 3.471424e-3;
    in.stresses.sigmaY2 = -in.stresses.sigmaY1;
    in.stresses.tauZMid = 4.2e7;
    in.plastic.allowed = true;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = RunSectionChecks(in, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // UFS[Mypl]: tau 39.06 <= 0.5 Rs, c1 = 1.1; W = Iy/0.5: 1e6/(1.1·6.942848e-3·240e6) = 0.545580
    EXPECT_NEAR(r.StrengthRatios[15], 0.5455799677, 1e-9);
    EXPECT_NEAR(r.StrengthRatios[21], 0.3210780466, 1e-9);
    EXPECT_NEAR(r.StrengthRatios[9], 0.4943566139, 1e-9);
    // the beam web: 120 / (3.2/k) = 1.27998 (no failure below 6); the flange 7.3 / (0.75/k)
    // with a != L and h/tw = 125 >= 2.7/k: min(0.16·125·k, 0.75) = 0.682656 -> 0.364985
    EXPECT_NEAR(r.StrengthRatios[11], 120.0 * PlateK() / 3.2, 1e-9);
    EXPECT_NEAR(r.StrengthRatios[12], 7.3 / (0.16 * 125.0), 1e-9);
    // UFS[Mises], shape 30 sees sy only: s1 = 144.033·(0.48/0.5) = 138.272 MPa with tau_z,mid
    // 42: sqrt(138.272² + 3·42²) / (1.15·240) = 0.566089 governs (index 9).
    EXPECT_NEAR(r.StrengthRatios[8], 0.5660886898, 1e-9);
    EXPECT_EQ(r.StrengthIndex, 9);
    EXPECT_EQ(r.Flags, kFlagWebPanelLong);
    EXPECT_NEAR(out.ratio, 0.5660886898, 1e-9);
}

}  // namespace
