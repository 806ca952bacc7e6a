// The web limit of a compressed web partly in tension (SNiP formula 90), and the area left for
// the stability checks when a web exceeds its limit. The welded girder: h 1.0, tf 0.02, no root
// radius, A 0.01968, Iy 3.471424e-3; k = 0.0341328, 3.8/k = 111.3298.
#include <gtest/gtest.h>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

// N and My on the girder, as the stress split leaves them: s0 = N/A, sy = My·0.5/Iy.
StrengthInput GirderNMy(double n, double my, double tauZ)
{
    StrengthInput in = WeldedGirder();
    in.forces = {n, my, 0.0, 0.0, 0.0};
    in.stresses.sigmaN = n / in.section.area;
    in.stresses.sigmaY1 = my * 0.5 / in.section.inertiaY;
    in.stresses.sigmaY2 = -in.stresses.sigmaY1;
    in.stresses.tauZMean = tauZ;
    in.member.stressState = 5;
    in.member.etaY = 1.2;
    in.member.lambdaBar = 1.0;
    in.member.lambdaBarY = 1.0;
    in.member.eccentricityY = 0.3;
    return in;
}

TEST(PartlyTensionedWeb, IGirder)
{
    const struct {
        const char* name;
        double n;
        double my;
        double tau;
        double limit;
    } cases[] = {
        // s0 50.813, sy 144.033 MPa; edges at 0.02 from the fibres: e1 = 189.085, e2 = -87.459;
        // alpha = 1.4625 >= 1; beta 0: hlim = 4.35·sqrt(0.925·E/(189.085·2)) = 140.9 > 3.8/k, so
        // the limit is k·3.8/k = 3.8.
        {"alpha above 1, capped", 1.0e6, 1.0e6, 0.0, 3.8},
        // tau 80 MPa: beta = 1.4·1.925·80/189.085 = 1.14027;
        // hlim = 4.35·sqrt(1.925·E/(189.085·(2 - 1.4625 + sqrt(1.4625² + 4·1.14027²)))) = 110.560
        {"alpha above 1 with shear", 1.0e6, 1.0e6, 8.0e7, 3.7737228122},  // k·110.560
        // s0 152.439, sy 57.613: e1 = 207.748, e2 = 97.130, alpha = 0.53246; hlim 24.6792,
        // k·hlim = 0.842371; table limit 1.45 (m 0.3 of 1.45 and 1.45):
        // 1.45 + (0.842371 - 1.45)·0.03246/0.5 = 1.410552
        {"alpha between 0.5 and 1", 3.0e6, 4.0e5, 0.0, 1.4105522972},
    };
    for (const auto& c : cases) {
        const StrengthInput in = GirderNMy(c.n, c.my, c.tau);
        double limit = 0.0;
        ASSERT_TRUE(PartlyTensionedWebLimit(in, WebLoadCase::AboutY, 1.45, PlateK(), &limit)) << c.name;
        EXPECT_NEAR(limit, c.limit, 1e-9) << c.name;
    }
}

TEST(PartlyTensionedWeb, TableLimitStays)
{
    const struct {
        const char* name;
        double my;
        double etaY;
        bool bucklingOnZ;
        WebLoadCase loadCase;
    } cases[] = {
        // equal compressive edges: alpha 0
        {"no bending", 0.0, 1.2, true, WebLoadCase::AboutY},
        // little bending: alpha below 0.5
        {"alpha 0.3", 1.0e5, 1.2, true, WebLoadCase::AboutY},
        {"eta not available", 1.0e6, -1.0, true, WebLoadCase::AboutY},
        {"no buckling about z", 1.0e6, 1.2, false, WebLoadCase::AboutY},
        {"bending about z of an I", 1.0e6, 1.2, true, WebLoadCase::AboutZ},
    };
    for (const auto& c : cases) {
        StrengthInput in = GirderNMy(1.0e6, c.my, 0.0);
        in.member.etaY = c.etaY;
        in.member.bucklingOnZ = c.bucklingOnZ;
        double limit = 0.0;
        ASSERT_TRUE(PartlyTensionedWebLimit(in, c.loadCase, 1.45, PlateK(), &limit)) << c.name;
        EXPECT_EQ(limit, 1.45) << c.name;
    }
}

TEST(PartlyTensionedWeb, WebWithoutACompressedEdgeKeepsTheTable)
{
    StrengthInput in = GirderNMy(1.0e6, 1.0e6, 0.0);
    in.stresses.sigmaN = -5.0e8;  // both edges in tension
    double limit = 0.0;
    ASSERT_TRUE(PartlyTensionedWebLimit(in, WebLoadCase::AboutY, 1.45, PlateK(), &limit));
    EXPECT_EQ(limit, 1.45);
}

TEST(PartlyTensionedWeb, BoxTakesTheWebOfTheSmallerAlpha)
{
    // No flange or radius, so the edges are the fibres. s0 130, sy 120, sz 50 MPa:
    // web 1: 300 and 60, alpha 0.8; web 2: 200 and -40, alpha 1.2. Web 1 governs with sigma 300:
    // hlim = 4.35·sqrt(0.6·E/(300·2)) = 62.4342, k·hlim = 2.131056; table limit u1 = 1.6375:
    // 1.6375 + (2.131056 - 1.6375)·0.3/0.5 = 1.933634.
    StrengthInput in = Tube();
    in.section.group = 3;
    in.section.family = 11;
    in.section.shapeCode = 31;
    in.section.flangeThickness = 0.0;
    in.section.rootRadius = 0.0;
    in.section.inertiaZ = 2.0e-5;
    in.stresses.sigmaN = 1.3e8;
    in.stresses.sigmaY1 = 1.2e8;
    in.stresses.sigmaY2 = -1.2e8;
    in.stresses.sigmaZ1 = 5.0e7;
    in.stresses.sigmaZ2 = -5.0e7;
    in.member.etaY = 1.1;
    double limit = 0.0;
    ASSERT_TRUE(PartlyTensionedWebLimit(in, WebLoadCase::Biaxial, 1.6375, PlateK(), &limit));
    EXPECT_NEAR(limit, 1.9336336457, 1e-9);
}

TEST(PartlyTensionedWeb, DepthOfZeroIsAFault)
{
    StrengthInput in = GirderNMy(1.0e6, 1.0e6, 0.0);
    in.section.depth = 0.0;
    double limit = 0.0;
    EXPECT_FALSE(PartlyTensionedWebLimit(in, WebLoadCase::AboutY, 1.45, PlateK(), &limit));
    CODE_Result r = PreparedRecord(in);
    EXPECT_EQ(WebSlendernessLimit(in, r), StrengthFault::SectionValue);
}

TEST(ReducedArea, SlenderWebInCentralCompression)
{
    const struct {
        const char* name;
        int group;
        int family;
        double lambdaBar;
        double area;
    } cases[] = {
        // lambda_w = 120k = 4.095937; u0 = 2.075 (lambdaBar 2.5), u/k = 60.79 < 120;
        // hred = 0.008·(2.075 - (4.095937/2.075 - 1)·(2.075 - 1.575))/k = 0.372200;
        // A - 0.008·(0.96 - 0.372200) = 0.0149776
        {"I girder", 1, 10, 2.5, 0.0149775970},
        // two webs: A - 2·0.008·(0.96 - 0.372200)
        {"group 2", 2, 5, 2.5, 0.0102751940},
        // family 8: u0 = 0.85 + 0.19·2 = 1.23; A - 0.008·(0.96 - 0.008·1.23/k) = 0.0143063
        {"family 8", 8, 8, 2.0, 0.0143062855},
    };
    for (const auto& c : cases) {
        StrengthInput in = WeldedGirder();
        in.forces.N = 1.0e6;
        in.section.group = c.group;
        in.section.family = c.family;
        in.member.stressState = 4;
        in.member.lambdaBar = c.lambdaBar;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None) << c.name;
        EXPECT_NEAR(r.WebLimits[6], c.area, 1e-10) << c.name;
    }
}

TEST(ReducedArea, BoxInCentralCompression)
{
    // Box: webs hef/tw 40 (tw 0.01, hef 0.4), A 6e-3, lambdaBar 1.5: u0 = 1.3, u/k = 38.09 < 40.
    // lambda_w = 40k = 1.365312; base 2.9 + 0.3 - 0.7·1.365312 = 2.244283;
    // hred = 0.01·(1.3 - (1.365312/1.3 - 1)·(1.3 - 2.244283))/k = 0.394764;
    // A - 2·0.01·(0.4 - 0.394764) = 5.895283e-3.
    // The flanges lose 2·tf·(bef - hredf) whenever that is positive, within their limit or not.
    // b/t 39 (lambda_f 1.331180, beyond 1.3): hredf = 0.012·(1.3 - (1.331180/1.3 - 1)·(1.3 -
    // 2.268174))/k = 0.465202, and they lose 2·0.012·(0.468 - 0.465202) = 6.7152e-5.
    // b/t 30 (lambda_f 1.023984): base 2.483211, hredf = 0.012·(1.3 - (-0.212320)·(-1.183211))/k
    // = 0.368718 > bef = 0.36: no loss (never a gain).
    // b/t 15 (lambda_f 0.511992, well within 1.3): base 2.841606,
    // hredf = 0.012·(1.3 - (-0.606160)·(-1.541606))/k = 0.012·0.365540/k = 0.128512 < bef 0.18:
    // they lose 2·0.012·(0.18 - 0.128512) = 1.235704e-3, A = 5.895283e-3 - 1.235704e-3 = 4.659579e-3.
    const struct {
        double flangeRatio;
        double area;
    } cases[] = {{30.0, 5.8952832442e-3}, {39.0, 5.8281316885e-3}, {15.0, 4.6595789791e-3}};
    for (const auto& c : cases) {
        StrengthInput in = Tube();
        in.section.group = 3;
        in.section.family = 11;
        in.section.shapeCode = 31;
        in.section.webRatio = 40.0;
        in.section.flangeRatio = c.flangeRatio;
        in.section.webThickness = 0.01;
        in.section.flangeThickness = 0.012;
        in.forces.N = 1.0e5;
        in.member.stressState = 4;
        in.member.lambdaBar = 1.5;
        CODE_Result r = PreparedRecord(in);
        ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None) << c.flangeRatio;
        EXPECT_NEAR(r.WebLimits[4], 1.3, 1e-12);
        EXPECT_NEAR(r.WebLimits[6], c.area, 1e-12) << c.flangeRatio;
    }
}

TEST(ReducedArea, BoxFlangesAsWebTakeTheirOwnThickness)
{
    // N with Mz: the flange pair (b/t 60, tf 0.012) is the web. lambdaBar 1.5: u0 = 1.3;
    // lambdaBarZ 2: u1 = 1.3 + 0.15·4 = 1.9; m 0.5: u = 1.6, u/k = 46.88 < 60.
    // lambda_w = 60k = 2.047968; base 2.9 + 0.3 - 0.7·2.047968 = 1.766422;
    // hred = 0.012·(1.6 - (2.047968/1.6 - 1)·(1.6 - 1.766422))/k = 0.012·1.646595/k = 0.578890;
    // A - 2·0.012·(0.72 - 0.578890) = 6e-3 - 3.386641e-3 = 2.613359e-3.
    StrengthInput in = CompressedBox(6);
    in.section.flangeRatio = 60.0;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_NEAR(r.WebLimits[4], 1.6, 1e-12);
    EXPECT_NEAR(r.WebLimits[6], 2.6133585455e-3, 1e-12);
}

TEST(ReducedArea, KeepsAWhenTheWebIsWithinItsLimitOrTheAreaIsNotPhysical)
{
    StrengthInput in = WeldedGirder();
    in.forces.N = 1.0e6;
    in.member.stressState = 4;
    in.member.lambdaBar = 2.5;
    in.section.webRatio = 60.0;  // 60 < u/k = 60.79
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_EQ(r.WebLimits[6], in.section.area);

    // A reduction larger than the area falls back to A.
    in = WeldedGirder();
    in.forces.N = 1.0e6;
    in.member.stressState = 4;
    in.member.lambdaBar = 2.5;
    in.section.area = 0.004;
    r = PreparedRecord(in);
    ASSERT_EQ(WebSlendernessLimit(in, r), StrengthFault::None);
    EXPECT_EQ(r.WebLimits[6], 0.004);
}

}  // namespace
