// Section check: corner stresses, equivalent stress, shear and the width-thickness checks.
// H-400 of sample_members.h: ft = 156.667, fs = 90.4515 N/mm².
#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/section_check.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CheckState;
using steeljp::CODE_Calc;
using steeljp::CODE_Result;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

TEST(SectionCheck, NoForceComputesNoStateRatio)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    for (double v : {r.ufsNt, r.ufsNc, r.ufsMy, r.ufsMz, r.ufsMyMz, r.ufsNMy, r.ufsNMz, r.ufsNMyMz, r.ufsEq})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.sectionCase, 0);
    EXPECT_EQ(r.shearCase, 0);
    EXPECT_EQ(r.sigMax, 0.0);
}

TEST(SectionCheck, OnlyTheFieldOfTheStressStateIsComputed)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.ufsNMy, 0.370417));
    for (double v : {r.ufsNt, r.ufsNc, r.ufsMy, r.ufsMz, r.ufsMyMz, r.ufsNMz, r.ufsNMyMz}) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(Near(r.sigMax, 58.0320e6));
}

// Qz = 100 kN added to N = 200 kN and My = 40 kN·m (family 4):
//   junction factor ky1 = (0.2 - 0.013) / 0.2 = 0.935; sigma A = max |0.935 · 34.0426 + 23.9894|,
//   |-0.935 · 34.0426 + 23.9894| = 55.8192 N/mm²; tauZ = 35.2003 N/mm² (shear area 2.84089e-3):
//   sqrt(55.8192² + 3 · 35.2003²) = 82.6617 N/mm², ufsEq = 0.527628 → sectionCase 9;
//   tauY = 0: side 0, sigFl = 55.8192 N/mm². ufsQz = 35.2003 / 90.4515 = 0.389162.
TEST(SectionCheck, EquivalentStressWithTauZ)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}, {5, 100e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.ufsEq, 0.527628));
    EXPECT_TRUE(Near(r.sigFl, 55.8192e6));
    EXPECT_EQ(r.eqStressSide, 0);
    EXPECT_EQ(r.sectionCase, 9);
    EXPECT_TRUE(Near(r.ufsQz, 0.389162));
    EXPECT_EQ(r.shearCase, 2);
    EXPECT_TRUE(Near(r.governingRatio, 0.845133));  // the member ratio still governs
}

// Qy = 50 kN instead: sigma B = max |23.9894 ± 34.0426| = 58.0320 N/mm², tauY = 50e3 / 3.48e-3
// = 14.3678 N/mm²: sqrt(58.0320² + 3 · 14.3678²) = 63.1428 N/mm², ufsEq = 0.403039, side 1.
// A later point without shear keeps the side of the last equivalent stress.
TEST(SectionCheck, EquivalentStressWithTauYAndTheSideThatStays)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}, {4, 50e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().ufsEq, 0.403039));
    EXPECT_TRUE(Near(calc.Result().sigFl, 58.0320e6));
    EXPECT_EQ(calc.Result().eqStressSide, 1);
    EXPECT_EQ(calc.Result().shearCase, 1);
    a.Value(4, 0.0);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().ufsEq, 0.0);
    EXPECT_EQ(calc.Result().sigFl, 0.0);
    EXPECT_EQ(calc.Result().eqStressSide, 1);
}

// The same point with the second flange of the I-section without thickness: ky2 would be 1 and
// put its junction on the fibre; the point is not checkable. Without shear no junction is asked.
TEST(SectionCheck, EquivalentStressNeedsBothFlangesOfAnISection)
{
    for (double tf2 : {0.0, 1e-13}) {
        SCOPED_TRACE(tf2);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Section(13, tf2);
        a.Values({{0, 200e3}, {2, 40e3}, {5, 100e3}});
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::PlateThickness);
        a.Value(5, 0.0);
        EXPECT_EQ(calc.CheckMember(), 1);
        EXPECT_TRUE(Near(calc.GoverningRatio(), 0.845133));
    }
}

TEST(SectionCheck, FamiliesWithoutEquivalentStress)
{
    for (SHORT shape : {0, 5, 34, 36, 46}) {  // families 0, 2, 12, 13, 16
        SCOPED_TRACE(shape);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = shape;
        a.Sections({{20, 1e-5}});
        a.Values({{0, 200e3}, {2, 40e3}, {4, 50e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_EQ(calc.Result().ufsEq, 0.0);
    }
}

// The net-modulus factor divides the bending stresses once, for the section and the member:
// sigBy1 = 34.0426 / 0.8 = 42.5532 N/mm², ufsMy = 0.271616, ufbMy = 42.5532 / 84.6544 = 0.502669.
TEST(SectionCheck, NetModulusFactorDividesTheBendingStressesOnce)
{
    struct Case {
        double factor;
        double sigBy1;
    };
    for (const Case& c : {Case{0.8, 42.5532e6}, Case{1.0, 34.0426e6}, Case{0.9e-6, 34.0426e6}, Case{1.2, 34.0426e6}}) {
        SCOPED_TRACE(c.factor);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.netModulusFactorY = c.factor;
        a.Value(2, 40e3);
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_TRUE(Near(r.sigBy1, c.sigBy1));
        EXPECT_TRUE(Near(r.ufsMy, c.sigBy1 / 156.667e6));
        EXPECT_TRUE(Near(r.ufbMy, c.sigBy1 / 84.6544e6));
        EXPECT_TRUE(Near(r.cSigBy, c.sigBy1));
    }
}

TEST(SectionCheck, NetModulusFactorAboutZ)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.netModulusFactorZ = 0.5;
    a.def.netModulusFactorY = 0.8;  // no My: no effect
    a.Value(3, 5e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    // 28.7356 / 0.5 = 57.4713 N/mm², / 156.667 = 0.366838
    EXPECT_TRUE(Near(calc.Result().sigBz2, 57.4713e6));
    EXPECT_TRUE(Near(calc.Result().ufsMz, 0.366838));
    EXPECT_EQ(calc.Result().sectionCase, 4);
}

// Shape 5 combines each corner with one axis only: under My the z index is 0.
// ez1 = 0.05, ez2 = 0.1 (Iy = 2.35e-4): fibre 2 carries twice fibre 1's stress.
TEST(SectionCheck, Shape5CornersCarryOneIndex)
{
    struct Case {
        double My;
        SHORT cornerY, cornerZ;
    };
    for (const Case& c : {Case{10e3, 2, 0}, Case{-10e3, 2, 0}}) {
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = 5;
        a.Sections({{18, 0.05}, {19, 0.1}, {20, 1e-6}});
        a.Value(2, c.My);
        CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_EQ(calc.Result().cornerY, c.cornerY);
        EXPECT_EQ(calc.Result().cornerZ, c.cornerZ);
    }
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 5;
    a.Sections({{20, 1e-6}});
    a.Value(2, 10e3);  // equal fibres: corner 11 stays
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().cornerY, 1);
    EXPECT_EQ(calc.Result().cornerZ, 0);
}

// Mz < 0 compresses fibre 1 of z: corner (1, 1) under N + My with My > 0 and Mz < 0.
TEST(SectionCheck, GoverningCornerOfBiaxialBending)
{
    struct Case {
        double My, Mz;
        SHORT cornerY, cornerZ;
    };
    for (const Case& c :
         {Case{40e3, -5e3, 1, 1}, Case{40e3, 5e3, 1, 2}, Case{-40e3, 5e3, 2, 2}, Case{-40e3, -5e3, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.My << ", " << c.Mz);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Values({{0, 200e3}, {2, c.My}, {3, c.Mz}});
        CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_EQ(calc.Result().cornerY, c.cornerY);
        EXPECT_EQ(calc.Result().cornerZ, c.cornerZ);
        // 23.9894 + 34.0426 + 28.7356 = 86.7676 N/mm², / 156.667 = 0.553836
        EXPECT_TRUE(Near(calc.Result().ufsNMyMz, 0.553836));
        EXPECT_EQ(calc.Result().sectionCase, 8);
    }
}

TEST(SectionCheck, WidthThicknessChecks)
{
    FakeCheckAccessors a;
    CODE_Result res;
    const steeljp::SectionRead section;
    CheckState state(a, a.def, res, section);
    res.webRatio = 50.0;
    EXPECT_EQ(steeljp::WebRatioCheck(state), 0.0);  // no limit: no check
    EXPECT_EQ(res.flags, 0);
    res.webRatioMax = 50.0;
    EXPECT_EQ(steeljp::WebRatioCheck(state), 1.0);
    EXPECT_EQ(res.flags, 0);
    res.webRatio = 50.0 * 1.0000001;
    EXPECT_TRUE(Near(steeljp::WebRatioCheck(state), 1.0000001, 1e-12));
    EXPECT_EQ(res.flags, 0x8000);
    res.flags = 0;
    res.flangeRatio = 16.0;
    res.flangeRatioMax = 15.6538;
    EXPECT_TRUE(Near(steeljp::FlangeRatioCheck(state), 1.02212));
    EXPECT_EQ(res.flags, 0x8000);
}

// The flag does not change the section ratio: the web check of an H-400 over its limit.
TEST(SectionCheck, WidthThicknessFlagLeavesTheRatio)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Sections({{10, 0.004}});  // webRatio = 0.342 / 0.004 = 85.5 > 70.885
    a.Value(2, 40e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().webCheck, 85.5 / 70.8850));
    EXPECT_EQ(calc.Result().flags & 0x8000, 0x8000);
    EXPECT_TRUE(Near(calc.Result().ufsMy, 34.0426e6 / 156.667e6));
}

TEST(SectionCheck, ShearRatioNeedsAShearStress)
{
    FakeCheckAccessors a;
    CODE_Result res;
    const steeljp::SectionRead section;
    CheckState state(a, a.def, res, section);
    res.fs = 9e7;
    res.tauY = 1e-6;
    EXPECT_EQ(steeljp::ShearRatio(state, 1), 0.0);
    res.tauY = -9e6;
    EXPECT_TRUE(Near(steeljp::ShearRatio(state, 1), 0.1, 1e-12));
    res.tauZ = 4.5e7;
    EXPECT_TRUE(Near(steeljp::ShearRatio(state, 2), 0.5, 1e-12));
}

}  // namespace
