// Member check by stress state. H-400 of sample_members.h, 6 m, C = 1: ft = 156.667,
// fc = 54.1526 (z governs), fbY = 84.6544 N/mm² (as worked in calc_whole_check_test.cpp);
// N = 200 kN: sigC = 23.9894; My = 40 kN·m: 34.0426; Mz = 5 kN·m: 28.7356 N/mm².
#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::CODE_Result;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

struct Member {
    FakeCheckAccessors a;
    CODE_Calc calc{a};

    Member(double N, double My, double Mz)
    {
        steeljp::testing::SetH400(a);
        a.Values({{0, N}, {2, My}, {3, Mz}});
    }
    const CODE_Result& Check()
    {
        calc.CheckMember();
        return calc.Result();
    }
};

TEST(MemberCheck, MzAloneHasNoMemberRatio)
{
    Member m(0, 0, 5e3);
    const CODE_Result& r = m.Check();
    EXPECT_EQ(r.stressState, 2);
    EXPECT_EQ(r.memberCase, 0);
    EXPECT_EQ(r.memberCase2, 0);
    for (double v : {r.ufbN, r.ufbMy, r.ufbMyMz, r.ufbNcMz1, r.ufbNcMz2}) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(Near(r.governingRatio, 0.183419));  // the section: 28.7356 / 156.667
}

// N = 200 kN, My = 10 kN·m (8.51064 N/mm²): ufbNcMy1 = 0.442997 + 8.51064 / 84.6544 = 0.543531;
// ufbNcMy2 = (8.51064 - 23.9894) / 156.667 = -0.0988009 is negative, still the second row.
TEST(MemberCheck, CompressionAndMyWithANegativeTensileSide)
{
    Member m(200e3, 10e3, 0);
    const CODE_Result& r = m.Check();
    EXPECT_TRUE(Near(r.ufbNcMy1, 0.543531));
    EXPECT_TRUE(Near(r.ufbNcMy2, -0.0988009));
    EXPECT_EQ(r.memberCase, 4);
    EXPECT_EQ(r.memberCase2, 1);
    EXPECT_TRUE(Near(r.governingRatio, 0.543531));
}

// N = -200 kN, My = 40 kN·m: ufbNtMy1 = (23.9894 + 34.0426) / 156.667 = 0.370417,
// ufbNtMy2 = (34.0426 - 23.9894) / 84.6544 = 0.118755.
TEST(MemberCheck, TensionAndMy)
{
    Member m(-200e3, 40e3, 0);
    const CODE_Result& r = m.Check();
    EXPECT_TRUE(Near(r.sigT, 23.9894e6));
    EXPECT_TRUE(Near(r.ufbNtMy1, 0.370417));
    EXPECT_TRUE(Near(r.ufbNtMy2, 0.118755));
    EXPECT_EQ(r.memberCase, 5);
    EXPECT_EQ(r.memberCase2, 2);
    EXPECT_EQ(r.flags & 0x1, 0x1);
}

TEST(MemberCheck, TensionAndMyWithoutLateralBucklingHasNoMemberRatio)
{
    Member m(-200e3, 40e3, 0);
    m.a.def.latBuckType = 0;
    const CODE_Result& r = m.Check();
    EXPECT_EQ(r.ufbNtMy1, 0.0);
    EXPECT_EQ(r.ufbNtMy2, 0.0);
    EXPECT_EQ(r.memberCase, 0);
    EXPECT_EQ(r.memberCase2, 0);
}

// N = 200 kN, Mz = 5 kN·m: ufbNcMz1 = 0.442997 + 28.7356 / 156.667 = 0.626416,
// ufbNcMz2 = (28.7356 - 23.9894) / 156.667 = 0.0302948.
TEST(MemberCheck, CompressionAndMz)
{
    Member m(200e3, 0, 5e3);
    const CODE_Result& r = m.Check();
    EXPECT_TRUE(Near(r.cSigBz, 28.7356e6));
    EXPECT_TRUE(Near(r.ufbNcMz1, 0.626416));
    EXPECT_TRUE(Near(r.ufbNcMz2, 0.0302948));
    EXPECT_EQ(r.memberCase, 6);
    EXPECT_EQ(r.memberCase2, 3);
}

// My = 40, Mz = 5 kN·m: q(sigBy1) = 34.0426 / 84.6544 = 0.402135, q(sigBy2) = -34.0426 / 156.667
// = -0.217293, q(sigBz1) = -28.7356 / 156.667 = -0.183419, q(sigBz2) = 0.183419 (fbZ = ft):
// r12 = 0.585554 is the largest magnitude.
TEST(MemberCheck, BiaxialBending)
{
    Member m(0, 40e3, 5e3);
    const CODE_Result& r = m.Check();
    EXPECT_EQ(r.stressState, 3);
    EXPECT_TRUE(Near(r.ufbMyMz, 0.585554));
    EXPECT_EQ(r.memberCase, 3);
    m.a.def.latBuckType = 0;
    EXPECT_EQ(m.Check().ufbMyMz, 0.0);
}

// N = 200 kN, My = 40, Mz = 5 kN·m: ufbNcMyMz1 = 0.442997 + 0.402135 + 0.183419 = 1.02855;
// ufbNcMyMz2 = (34.0426 + 28.7356 - 23.9894) / 156.667 = 0.247588.
TEST(MemberCheck, CompressionAndBiaxialBending)
{
    Member m(200e3, 40e3, 5e3);
    const CODE_Result& r = m.Check();
    EXPECT_TRUE(Near(r.ufbNcMyMz1, 1.02855));
    EXPECT_TRUE(Near(r.ufbNcMyMz2, 0.247588));
    EXPECT_EQ(r.memberCase, 7);
    EXPECT_EQ(r.memberCase2, 4);
    EXPECT_EQ(r.status, 0);
}

// N = -200 kN, My = 40, Mz = 5 kN·m: ufbNtMyMz1 = (23.9894 + 34.0426 + 28.7356) / 156.667 = 0.553836;
// ufbNtMyMz2 = (34.0426 - 23.9894) / 84.6544 + 28.7356 / 156.667 = 0.118755 + 0.183419 = 0.302174.
TEST(MemberCheck, TensionAndBiaxialBending)
{
    Member m(-200e3, 40e3, 5e3);
    const CODE_Result& r = m.Check();
    EXPECT_TRUE(Near(r.ufbNtMyMz1, 0.553836));
    EXPECT_TRUE(Near(r.ufbNtMyMz2, 0.302174));
    EXPECT_EQ(r.memberCase, 8);
    EXPECT_EQ(r.memberCase2, 5);
}

// Eccentric connection of shape 39 (family 9): the two outstanding half flanges,
// Ah = 2 tf (b/2 - tw) = 2 · 0.013 · 0.092 = 2.392e-3 m², k = (8.337e-3 - 2.392e-3) / 8.337e-3
// = 0.713086. N = -500 kN: on the net area 500e3 / 5.945e-3 = 84.1043 N/mm² for the section
// (ufsNt = 0.536836) and the member (sigT) alike.
TEST(MemberCheck, EccentricConnectionDeductsTheOutstandingArea)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 39;
    a.def.eccentricity = 1;
    a.Value(0, -500e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().ufsNt, 0.536836));
    EXPECT_TRUE(Near(calc.Result().sigT, 84.1043e6));
}

struct NetAreaCase {
    const char* what;
    SHORT shape;
    LONG eccentricity;
    double netAreaFactor;
    double sigma;  // N/mm² on the net area for N = -500 kN
};

// 500e3 / 8.337e-3 = 59.9736 N/mm² on the gross area.
//   family 8 (shape 37): Ah = 2 · tf (b - tw) / 2 = 2.496e-3, 500e3 / 5.841e-3 = 85.6018;
//   group 1 ignores the eccentricity and takes the factor 0.9: 66.6373;
//   a factor outside 1e-6..1 reads as 1.
constexpr NetAreaCase kNetAreas[] = {
    {"family 8", 37, 1, 1.0, 85.6018}, {"group 1 with factor", 10, 1, 0.9, 66.6373},
    {"factor 0", 10, 0, 0.0, 59.9736}, {"factor 1.5", 10, 0, 1.5, 59.9736},
    {"no eccentricity", 39, 0, 1.0, 59.9736},
};

TEST(MemberCheck, NetAreaFactorIsTheSameForSectionAndMember)
{
    for (const NetAreaCase& c : kNetAreas) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = c.shape;
        a.def.eccentricity = c.eccentricity;
        a.def.netAreaFactor = c.netAreaFactor;
        a.Value(0, -500e3);
        CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_TRUE(Near(calc.Result().sigMax, c.sigma * 1e6));
        EXPECT_TRUE(Near(calc.Result().sigT, c.sigma * 1e6));
    }
}

TEST(MemberCheck, CompressionWithoutFlexuralBucklingHasNoMemberRatio)
{
    Member m(200e3, 0, 0);
    m.a.def.buckTypeY = 11;
    m.a.def.buckTypeZ = 11;
    const CODE_Result& r = m.Check();
    EXPECT_EQ(r.ufbN, 0.0);
    EXPECT_TRUE(Near(r.governingRatio, 23.9894 / 156.667));
}

}  // namespace
