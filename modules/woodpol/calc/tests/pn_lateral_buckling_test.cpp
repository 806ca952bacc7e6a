// Lateral buckling worked by hand: the compressed edge, its length by type and load level, the
// relative slenderness for bending of rectangles and of the critical-moment shapes, and kcrit.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/woodpol/calc/pn_lateral_buckling.h"

namespace {

using namespace woodpol;

// C24 beam 100 x 400 mm (shape 31), 6 m, load on the compressed (upper) edge, edge type 0:
// l_d = 1.0 * 6 + 2 * 0.4 = 6.8 m; fm,y,d = 0.8 * 24 / 1.3 = 14.769231 MPa;
// lambda_rel,m = sqrt( sqrt(11000 / 690) 6.8 * 0.4 * 14.769231e6 / (pi 0.1^2 7.4e9) )
//              = sqrt( 3.9927470 * 2.72 * 14.769231e6 / 232.47786e6 ) = sqrt(0.6899488) = 0.8306317;
// kcrit = 1.56 - 0.75 * 0.8306317 = 0.9370262.
class PnLateralBeam : public ::testing::Test {
protected:
    PnLateralBeam()
    {
        in_.Shape = 31;
        in_.SigmaMy1 = 10e6;
        in_.LoadLevel = kPnLoadOnCompressedEdge;
        in_.MemberLength = 6.0;
        in_.b = 0.1;
        in_.h = 0.4;
        in_.Iy = 0.1 * 0.4 * 0.4 * 0.4 / 12.0;
        in_.Iz = 0.4 * 0.1 * 0.1 * 0.1 / 12.0;
        in_.Wy = 0.1 * 0.4 * 0.4 / 6.0;
        in_.E = 7.4e9;
        in_.G = 0.69e9;
        in_.E0mean = 11e9;
        in_.fmk = 24e6;
        in_.FmYD = 0.8 * 24e6 / 1.3;
    }
    // The check with sigma_my1 of this sign and these edge types.
    PnLateralBuckling WithEdges(double sigma, short upper, short lower)
    {
        SCOPED_TRACE(::testing::Message() << sigma << " " << upper << " " << lower);
        in_.SigmaMy1 = sigma;
        in_.UppFlange = upper;
        in_.LowFlange = lower;
        return CheckLateralBuckling(in_);
    }
    PnLateralInput in_;
};

TEST_F(PnLateralBeam, LoadOnTheCompressedEdge)
{
    const PnLateralBuckling r = CheckLateralBuckling(in_);
    ASSERT_EQ(r.Fault, PnFault::kNone);
    EXPECT_EQ(r.Flags, 0);
    EXPECT_NEAR(r.LengthLT, 6.8, 1e-12);
    EXPECT_NEAR(r.LambdaRelM, 0.8306317, 1e-7);
    EXPECT_NEAR(r.Kcrit, 0.9370262, 1e-7);
    EXPECT_EQ(r.McritLT, 0.0);  // rectangles need no critical moment
}

// The load level moves l_d: at the centroid 6.0 m (lambda_rel,m 0.7802426, kcrit 0.9748180), on the
// tensioned edge 6 - 0.5 * 0.4 = 5.8 m (0.7671284, 0.9846537).
TEST_F(PnLateralBeam, LoadLevels)
{
    struct Case {
        short level;
        double length, lambda, kcrit;
    };
    const Case cases[] = {{kPnLoadAtCentroid, 6.0, 0.7802426, 0.9748180},
                          {kPnLoadOnTensionedEdge, 5.8, 0.7671284, 0.9846537}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        in_.LoadLevel = c.level;
        const PnLateralBuckling r = CheckLateralBuckling(in_);
        EXPECT_NEAR(r.LengthLT, c.length, 1e-12);
        EXPECT_NEAR(r.LambdaRelM, c.lambda, 1e-7);
        EXPECT_NEAR(r.Kcrit, c.kcrit, 1e-7);
    }
    in_.LoadLevel = 3;  // outside the codes: not checkable, never silently dropped
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kLoadLevel);
}

// l_d by the compressed edge's type (load on that edge: + 0.8 m): 0: 6.8; 1: 0.85 * 6 + 0.8 = 5.9;
// 2: 0.6 * 6 + 0.8 = 4.4; 3: the edge's coefficient 1.2 * 6 + 0.8 = 8.0; 5: value 35 * value 31
// = 0.5 * 5 + 0.8 = 3.3 on the upper edge; the lower edge takes its own coefficient and values
// 36 and 32 when sigma_my1 is negative.
TEST_F(PnLateralBeam, LengthsByEdgeType)
{
    in_.UppFlangeCoef = 1.2;
    in_.LowFlangeCoef = 0.7;
    in_.RefLengthUpper = 5.0;
    in_.CoefUpper = 0.5;
    in_.RefLengthLower = 4.0;
    in_.CoefLower = 0.25;
    struct Case {
        double sigma;
        short upper, lower;
        double length;
    };
    const Case cases[] = {
        {1e6, 0, 4, 6.8},  {1e6, 1, 4, 5.9},  {1e6, 2, 4, 4.4},  {1e6, 3, 4, 8.0}, {1e6, 5, 4, 3.3},
        {-1e6, 4, 3, 5.0},  // 0.7 * 6 + 0.8
        {-1e6, 4, 5, 1.8},  // 0.25 * 4 + 0.8
        {-1e6, 0, 1, 5.9},
    };
    for (const Case& c : cases) {
        const PnLateralBuckling r = WithEdges(c.sigma, c.upper, c.lower);
        EXPECT_EQ(r.Fault, PnFault::kNone) << c.length;
        EXPECT_NEAR(r.LengthLT, c.length, 1e-12);
    }
    // Type 5 reads the host's reference length: it needs no member length.
    in_.SigmaMy1 = 1e6;
    in_.UppFlange = 5;
    in_.MemberLength = 0.0;
    EXPECT_NEAR(CheckLateralBuckling(in_).LengthLT, 3.3, 1e-12);
    // A length relative to a member without length cannot be made.
    in_.UppFlange = 0;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kMemberLength);
}

// An edge free to buckle with a factor below 1e-6 (0 too: type 4 leaves an edge out) or a
// reference length of nothing is not checkable by that edge, never a beam without lateral
// buckling; the factor 1e-6 itself is one.
TEST_F(PnLateralBeam, EdgesWithoutAFactorOrLengthAreNotCheckable)
{
    struct Case {
        const char* what;
        double sigma;
        short type;
        double coefficient, reference, referenceCoef;
        PnFault fault;
    };
    const Case cases[] = {
        {"upper, type 3, factor 0", 1e6, 3, 0.0, 5.0, 1.0, PnFault::kUpperEdgeFactor},
        {"upper, type 3, factor -1e-13", 1e6, 3, -1e-13, 5.0, 1.0, PnFault::kUpperEdgeFactor},
        {"upper, type 3, factor 1e-6", 1e6, 3, 1e-6, 5.0, 1.0, PnFault::kNone},
        {"upper, type 5, segment factor 1e-13", 1e6, 5, 1.0, 5.0, 1e-13, PnFault::kUpperEdgeFactor},
        {"upper, type 5, reference length 0", 1e6, 5, 1.0, 0.0, 1.0, PnFault::kUpperEdgeLength},
        {"lower, type 3, factor 0", -1e6, 3, 0.0, 5.0, 1.0, PnFault::kLowerEdgeFactor},
        {"lower, type 5, reference length 1e-13", -1e6, 5, 1.0, 1e-13, 1.0, PnFault::kLowerEdgeLength},
    };
    for (const Case& c : cases) {
        in_.SigmaMy1 = c.sigma;
        in_.UppFlange = in_.LowFlange = c.type;
        in_.UppFlangeCoef = in_.LowFlangeCoef = c.coefficient;
        in_.RefLengthUpper = in_.RefLengthLower = c.reference;
        in_.CoefUpper = in_.CoefLower = c.referenceCoef;
        EXPECT_EQ(CheckLateralBuckling(in_).Fault, c.fault) << c.what;
    }
}

// No compressed edge that can buckle: kcrit 1.0 and flag 0x4. A negative sigma_my1 with the lower
// edge held (type 4) gives none even though the upper edge is free; so does a zero stress.
TEST_F(PnLateralBeam, NoLateralBucklingWithoutAFreeCompressedEdge)
{
    struct Case {
        double sigma;
        short upper, lower;
    };
    const Case cases[] = {{-1e6, 0, 4}, {1e6, 4, 0}, {0.0, 0, 0}, {1e-13, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sigma << " " << c.upper << " " << c.lower);
        const PnLateralBuckling r = WithEdges(c.sigma, c.upper, c.lower);
        EXPECT_EQ(r.Kcrit, 1.0);
        EXPECT_EQ(r.Flags, 0x4);
        EXPECT_EQ(r.Fault, PnFault::kNone);
    }
}

TEST_F(PnLateralBeam, SectionsThatDoNotTip)
{
    // Iz equal to Iy: flags 0x4 and 0x8, no reduction.
    in_.Iz = in_.Iy;
    PnLateralBuckling r = CheckLateralBuckling(in_);
    EXPECT_EQ(r.Flags, 0x4 | 0x8);
    EXPECT_EQ(r.Kcrit, 1.0);
    // Shape 56: flags 0x4 and 0x20.
    in_.Shape = 56;
    r = CheckLateralBuckling(in_);
    EXPECT_EQ(r.Flags, 0x4 | 0x20);
    EXPECT_EQ(r.Kcrit, 1.0);
}

// A short beam loaded on its tensioned edge: 0.1 - 0.5 * 0.4 leaves no length to buckle over.
TEST_F(PnLateralBeam, NoLengthLeftToBuckleOver)
{
    in_.MemberLength = 0.1;
    in_.LoadLevel = kPnLoadOnTensionedEdge;
    const PnLateralBuckling r = CheckLateralBuckling(in_);
    EXPECT_EQ(r.Kcrit, 1.0);
    EXPECT_EQ(r.Flags, 0x4);
    EXPECT_EQ(r.Fault, PnFault::kNone);
}

// A slender beam: b 50 mm, 10 m, load on the compressed edge: l_d = 10.8 m;
// lambda_rel,m = sqrt(3.9927470 * 10.8 * 0.4 * 14.769231e6 / (pi 0.05^2 7.4e9)) = 2.0936106 > 1.4:
// kcrit = 1 / 2.0936106^2 = 0.2281435.
TEST_F(PnLateralBeam, SlenderBeamBeyondTheInelasticRange)
{
    in_.b = 0.05;
    in_.MemberLength = 10.0;
    in_.Iz = 0.4 * 0.05 * 0.05 * 0.05 / 12.0;
    const PnLateralBuckling r = CheckLateralBuckling(in_);
    EXPECT_NEAR(r.LambdaRelM, 2.0936106, 1e-7);
    EXPECT_NEAR(r.Kcrit, 0.2281435, 1e-7);
}

// Shape 55 with the host's torsion constant It = 1.2e-4 m4, edge type 1 at the centroid:
// l_d = 0.85 * 6 = 5.1 m; Iz / Iy = 3.3333e-5 / 5.3333e-4 = 0.0625;
// Mcrit = (pi / 5.1) sqrt(7.4e9 * 0.69e9 * 3.3333e-5 * 1.2e-4 / 0.9375) = 90921.05 N m;
// sigma_m,crit = 90921.05 / 2.6667e-3 = 34.095395 MPa; lambda_rel,m = sqrt(24 / 34.095395) =
// 0.8389919; kcrit = 1.56 - 0.75 * 0.8389919 = 0.9307561.
TEST_F(PnLateralBeam, CriticalMomentOfAGeneralShape)
{
    in_.Shape = 55;
    in_.ItHost = 1.2e-4;
    in_.UppFlange = 1;
    in_.LoadLevel = kPnLoadAtCentroid;
    const PnLateralBuckling r = CheckLateralBuckling(in_);
    ASSERT_EQ(r.Fault, PnFault::kNone);
    EXPECT_NEAR(r.LengthLT, 5.1, 1e-12);
    EXPECT_NEAR(r.McritLT, 90921.05, 0.01);
    EXPECT_NEAR(r.SigmaMcrit, 34.095395e6, 1.0);
    EXPECT_NEAR(r.LambdaRelM, 0.8389919, 1e-7);
    EXPECT_NEAR(r.Kcrit, 0.9307561, 1e-7);
    // Without a torsion constant or a modulus there is no critical moment: not checkable.
    in_.ItHost = 0.0;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kSectionValue);
    in_.ItHost = 1.2e-4;
    in_.Wy = 0.0;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kSectionValue);
}

// (1 - 0.63 b / h) 0.333 b^3 h: 50 x 200 mm: (1 - 0.1575) * 0.333 * 1.25e-4 * 0.2 = 7.0138125e-6,
// doubled for the two pieces of shape 45; shape 55 keeps the host's value.
TEST(PnTorsionConstant, ByShape)
{
    EXPECT_NEAR(TorsionConstant(31, 0.05, 0.2, 9.0), 7.0138125e-6, 1e-18);
    EXPECT_NEAR(TorsionConstant(45, 0.05, 0.2, 9.0), 1.4027625e-5, 1e-18);
    EXPECT_EQ(TorsionConstant(55, 0.05, 0.2, 9.0), 9.0);
}

TEST_F(PnLateralBeam, InputsThatAreNoneMakeThePointNotCheckable)
{
    in_.UppFlange = 7;  // a stored type outside the codes
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kLateralType);
    in_.UppFlange = 0;
    in_.b = 0.0;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kSectionValue);
    in_.b = 0.1;
    in_.G = -1.0;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kMaterialValue);
    in_.G = 0.69e9;
    in_.Shape = 99;
    EXPECT_EQ(CheckLateralBuckling(in_).Fault, PnFault::kUnsupportedShape);
}

}  // namespace
