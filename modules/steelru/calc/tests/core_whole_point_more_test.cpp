// Whole points through the SNiP checks on plain accessors: an eccentrically compressed column
// and a beam in lateral-torsional buckling, worked by hand from the formulas and SNiP's tables.
#include <gtest/gtest.h>

#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/calc/snip_reasons.h"
#include "modules/steelru/calc/testing/rolled_i_members.h"

namespace {

using steelru::CODE_Result;
using steelru::testing::CoreFakeAccessors;

// The rolled I as a 5.5 m column pinned about y and held about z (buckling type 13), N = 200 kN
// with My = 15 kN·m at the point; the design moment (code 0) is the one of larger magnitude of
// the smallest (id 17) and largest (id 18) moment along the segment.
// Ry/E = 245e6/2.06e11 = 1.189320e-3, sqrt = 0.0344865; i_y = sqrt(1.943e-5/2.849e-3) = 0.0825829;
// lambda_y = 5.5/0.0825829 = 66.59974, lambda bar 2.296793;
// phi_y = 1 - (0.073 - 5.53·1.189320e-3)·2.296793^1.5 = 0.768793 (8).
// m = A·M/(N·W) = 2.849e-3·15000/(2e5·1.943e-4) = 1.099717.
// eta, table 73 type 5: Af/Aw = 0.1·0.0085/(0.183·0.0056) = 0.829430, between the rows 0.5 and 1:
// (1.75 - 0.1m) - 0.02(5 - m)·lambda bar = 1.460865, (1.9 - 0.1m) - 0.02(6 - m)·lambda bar = 1.564930,
// eta = 1.460865 + 0.104064·0.329430/0.5 = 1.529429; m_ef = eta·m = 1.681939.
// phi_e, table 74 (x1000) rows 2.0 and 2.5, columns 1.5 and 1.75: 457 425 / 410 383;
// along lambda bar (t = 0.593587): 429.1014, 400.0693; along m_ef (u = 0.727756): 407.9731,
// phi_e = 0.407973 (below phi_y).
// UFB[NMy] = N/(phi_e·A·Ry) = 2e5/(0.407973·2.849e-3·245e6) = 0.702328; UFB[N] = 2e5/(0.768793·
// 2.849e-3·245e6) = 0.372702; elastic strength N/(A Ry) + M/(W Ry) = 0.286533 + 0.315103 = 0.601634.
TEST(CoreWholePoint, EccentricallyCompressedColumnThroughTable74)
{
    CoreFakeAccessors in;
    steelru::testing::SetRolledI(in);
    // The second flange and the distance between the flanges' centres, as the host gives them
    // for an I: the out-of-plane factor c and its bound read them.
    in.Sections({{4, 0.1915}, {7, 0.1}, {13, 0.0085}});
    in.def.BuckTypeY = 0;
    in.def.BuckTypeZ = 13;
    in.Values({{0, 2e5}, {1, 15000.0}, {17, -10000.0}, {18, 15000.0}, {29, 5.5}, {30, 5.5}, {33, 1.0}, {34, 1.0}});
    steelru::SnipCheck check(in);
    EXPECT_EQ(check.CheckMember(), 1);
    const CODE_Result& r = check.Result();
    EXPECT_EQ(check.NotCheckableText(), 0);
    EXPECT_EQ(r.StressState, 5);
    EXPECT_NEAR(r.LambdaBarY, 2.296793, 1e-6);
    EXPECT_NEAR(r.PhiY, 0.768793, 1e-6);
    EXPECT_NEAR(r.EccentricityY[2], 15000.0, 1e-6);  // M
    EXPECT_NEAR(r.EccentricityY[0], 1.099717, 1e-6);  // m
    EXPECT_NEAR(r.EccentricityY[3], 1.529429, 1e-6);  // eta
    EXPECT_NEAR(r.EccentricityY[1], 1.681939, 1e-6);  // m_ef
    EXPECT_NEAR(r.EccentricityY[4], 0.407973, 1e-6);  // phi_e
    EXPECT_NEAR(r.StabilityRatios[1], 0.372702, 1e-6);  // UFB[N]
    EXPECT_NEAR(r.StabilityRatios[2], 0.702328, 1e-6);  // UFB[NMy]
    EXPECT_EQ(r.StabilityIndex, 3);
    EXPECT_NEAR(r.Ratio, 0.702328, 1e-6);
}

// The same column from a host that gives no second flange and no distance between the flange
// centres: the out-of-plane factor c cannot be had (its flange ratio divides by the second
// flange). Held about z, no check uses c and the point is checked as above; free about z, the
// out-of-plane check needs c and the point is not checkable.
TEST(CoreWholePoint, OutOfPlaneFactorThatCannotBeHadMattersOnlyWhereACheckUsesIt)
{
    for (const SHORT typeZ : {SHORT{13}, SHORT{0}}) {
        CoreFakeAccessors in;
        steelru::testing::SetRolledI(in);
        in.def.BuckTypeY = 0;
        in.def.BuckTypeZ = typeZ;
        in.Values({{0, 2e5}, {1, 15000.0}, {17, -10000.0}, {18, 15000.0}, {29, 5.5}, {30, 5.5}, {33, 1.0}, {34, 1.0}});
        steelru::SnipCheck check(in);
        const int status = check.CheckMember();
        if (typeZ == 13) {
            EXPECT_EQ(status, 1);
            EXPECT_NEAR(check.Result().Ratio, 0.702328, 1e-6);
        } else {
            EXPECT_EQ(status, -2);
            EXPECT_EQ(check.NotCheckableText(), steelru::kReasonNotEvaluable);
        }
    }
}

// The rolled I as a simply supported beam under My = 20 kN·m at mid-span, load position 1 at
// level 0, both flanges free over lef = the member length; It = 6.2e-8 from the host.
// Table 8*, pure bending: bt = 11.76 -> 15, r = 0.1/(0.2 - 0.017) = 0.546448;
// limit = (0.41 + 0.048 + 0.546448·(0.73 - 0.24))/0.0344865 = 21.045 < lef/b (28 and up): the check is needed.
// alpha = 1.54·(6.2e-8/1.42e-6)·(lef/0.2)² = 0.0672394·(lef/0.2)²;
// phi1 = psi·(1.42e-6/1.943e-5)·(0.2/lef)²·2.06e11/245e6 = psi·61.44926·(0.2/lef)²;
// UFB[My] = 20000/(phi_b·1.943e-4·245e6) = 0.420137/phi_b.
//  lef 6 m:   alpha 60.515493 > 40, psi = 3.3 + 0.053a - 0.000045a² = 6.342526, phi1 = 0.433048 = phi_b;
//  lef 4 m:   alpha 26.895775, psi = 1.75 + 0.09a = 4.170620, phi1 = 0.640704 = phi_b;
//  lef 2.8 m: alpha 13.178930, psi = 2.936104, phi1 = 0.920517 > 0.85: phi_b = 0.68 + 0.21·phi1 = 0.873309.
TEST(CoreWholePoint, BeamInLateralTorsionalBuckling)
{
    struct Case {
        double lef;
        double alpha;
        double psi;
        double phi1;
        double phiB;
        double ratio;
    };
    const Case cases[] = {
        {6.0, 60.515493, 6.342526, 0.433048, 0.433048, 0.970185},
        {4.0, 26.895775, 4.170620, 0.640704, 0.640704, 0.655743},
        {2.8, 13.178930, 2.936104, 0.920517, 0.873309, 0.481087},
    };
    for (const Case& c : cases) {
        CoreFakeAccessors in;
        steelru::testing::SetRolledI(in);
        in.Sections({{20, 6.2e-8}});
        in.def.LaterBuck = 1;
        in.def.LoadY = 1;
        in.def.LoadLevel = 0;
        in.memberLength = c.lef;
        in.segmentLength = c.lef;
        in.Values({{1, 20000.0}, {29, c.lef}, {30, c.lef}, {33, 1.0}, {34, 1.0}});
        steelru::SnipCheck check(in);
        EXPECT_EQ(check.CheckMember(), 1) << c.lef;
        const CODE_Result& r = check.Result();
        EXPECT_EQ(r.StressState, 1);
        EXPECT_DOUBLE_EQ(r.LoadedFlangeValue, c.lef);
        EXPECT_NEAR(r.LtbValues[0], c.alpha, 1e-6) << c.lef;
        EXPECT_NEAR(r.LtbValues[1], c.psi, 1e-6) << c.lef;
        EXPECT_NEAR(r.LtbValues[2], c.phi1, 1e-6) << c.lef;
        EXPECT_NEAR(r.LtbValues[4], c.phiB, 1e-6) << c.lef;
        EXPECT_NEAR(r.StabilityRatios[0], c.ratio, 1e-6) << c.lef;  // UFB[My]
        EXPECT_EQ(r.StabilityIndex, 2);
        EXPECT_NEAR(r.Ratio, c.ratio, 1e-6) << c.lef;
        EXPECT_EQ(r.Flags & steelru::kFlagNoLateralBuckling, 0) << c.lef;
    }
}

}  // namespace
