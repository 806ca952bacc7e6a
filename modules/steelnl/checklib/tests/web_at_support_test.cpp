// The web of the test model's I section at a support under a concentrated force: h 200, tw 5.6,
// fy 235, E 210000, curve c. Worked by hand.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

TEST(BearingLength, DiagonalOrHalfOfBearingAndDiagonalPlusAddedLength)
{
    // sqrt(200² + 100²) = 223.606798; (100 + 223.606798) / 2 + 20 = 181.803399
    EXPECT_TRUE(NearRel(181.803399, BearingLength(200.0f, 100.0f, 20.0f)));
    EXPECT_TRUE(NearRel(223.606798, BearingLength(200.0f, 100.0f, 100.0f)));
    EXPECT_TRUE(NearRel(100.0, BearingLength(200.0f, 0.0f, 0.0f)));
}

TEST(CheckWebAtSupport, StrutOfTheBearingLengthAtEachEnd)
{
    BucklingModel t;
    t.model.Member.EndBearing[0] = NLIB_EndBearing{100.0f, 20.0f, -20000.0f};
    t.model.Member.EndBearing[1] = NLIB_EndBearing{100.0f, 100.0f, 20000.0f};
    CheckWebAtSupport(&t.context, &t.model, t.model.Header[kEndPointA]);
    CheckWebAtSupport(&t.context, &t.model, t.model.Header[kOtherEndPoint]);
    const NLIB_WebAtSupport& w = t.model.Results.WebAtSupport;
    // end A: leff = 181.803399; Nw = 181.803399 * 5.6 * 235 = 239253.273;
    // Ncr = 9.8696044 * 210000 * 181.803399 * 5.6³ / (48 * 200²) = 34465.4450;
    // lambda = sqrt(Nw / Ncr) = 2.634735; omega (curve c) = 0.120506;
    // ratio = 20000 / (0.120506 * 239253.273) = 0.693685
    EXPECT_TRUE(NearRel(181.803399, w.EffectiveLength[0]));
    EXPECT_TRUE(NearRel(239253.273, w.Resistance[0]));
    EXPECT_TRUE(NearRel(34465.4450, w.CriticalForce[0]));
    EXPECT_TRUE(NearRel(2.63473535, w.RelativeSlenderness[0]));
    EXPECT_TRUE(NearRel(0.120506380, w.Reduction[0]));
    // end B: leff = the diagonal 223.606798; lambda does not depend on leff
    EXPECT_TRUE(NearRel(223.606798, w.EffectiveLength[1]));
    EXPECT_TRUE(NearRel(2.63473535, w.RelativeSlenderness[1]));

    ASSERT_EQ(t.LineCount(), 2);
    const NLIB_CheckLine& a = t.Line(0);
    EXPECT_EQ(a.Point, 1);
    EXPECT_EQ(a.Aux, 0.0f);
    EXPECT_EQ(a.Clause1, 26770);
    EXPECT_EQ(a.Clause2, 20063);
    EXPECT_EQ(a.Clause3, 20125);
    EXPECT_EQ(a.Status, 0);
    EXPECT_TRUE(NearRel(0.693684625, a.Ratio));
    const NLIB_CheckLine& b = t.Line(1);
    EXPECT_EQ(b.Point, 2);
    EXPECT_EQ(b.Aux, 4000.0f);
    // 20000 / (0.120506 * 223.606798 * 5.6 * 235)
    EXPECT_TRUE(NearRel(0.693684625 * 181.803399 / 223.606798, b.Ratio));
}

}  // namespace
