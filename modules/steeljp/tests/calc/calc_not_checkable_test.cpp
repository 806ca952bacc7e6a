// Data that cannot be checked gives status -2 and the reset record, never a pass; zero demand
// gives 0, never NaN; the status follows the governing ratio against the limit ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/point_selection.h"
#include "modules/steeljp/calc/result_items.h"
#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/calc/testing/stream_channels.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::NotCheckable;
using steeljp::testing::FakeCheckAccessors;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* what;
    void (*change)(FakeCheckAccessors&);
    NotCheckable reason;
};

void NoArea(FakeCheckAccessors& a) { a.Section(23, 0.0); }
void TinyArea(FakeCheckAccessors& a) { a.Section(23, 1e-12); }
void NegativeArea(FakeCheckAccessors& a) { a.Section(23, -8.337e-3); }
void NoIy(FakeCheckAccessors& a) { a.Section(21, 0.0); }
void NoEz1(FakeCheckAccessors& a) { a.Section(18, 0.0); }
void NegativeEz2(FakeCheckAccessors& a) { a.Section(19, -0.2); }
void NoIzWithMz(FakeCheckAccessors& a)
{
    a.Section(22, 0.0);
    a.Value(3, 1e3);
}
void NoEy2WithMz(FakeCheckAccessors& a)
{
    a.Section(17, 0.0);
    a.Value(3, 1e3);
}
void NaNForce(FakeCheckAccessors& a) { a.Value(0, kNaN); }
void NaNMoment(FakeCheckAccessors& a) { a.Value(2, kNaN); }
void InfiniteRadius(FakeCheckAccessors& a) { a.Section(15, kInf); }
void NaNLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = kNaN; }
void NaNSystemLength(FakeCheckAccessors& a) { a.Value(56, kNaN); }
void NoDefinition(FakeCheckAccessors& a) { a.hasDefinition = false; }
// Second moments in (0, 1e-12] are no second moments for bending, as for every other divisor.
void TinyIyWithMy(FakeCheckAccessors& a) { a.Section(21, 1e-13); }
void TinyIzWithMz(FakeCheckAccessors& a)
{
    a.Section(22, 1e-13);
    a.Value(3, 1e3);
}
void TinyEz1WithMy(FakeCheckAccessors& a) { a.Section(18, 1e-13); }
// Codes of the definition outside their maps (an old or foreign stream).
void LatBuckType3(FakeCheckAccessors& a) { a.def.latBuckType = 3; }
void LatBuckTypeNegative(FakeCheckAccessors& a) { a.def.latBuckType = -1; }
void BuckType15(FakeCheckAccessors& a) { a.def.buckTypeY = 15; }
void BuckType999(FakeCheckAccessors& a) { a.def.buckTypeZ = 999; }
void UpperFlangeType7(FakeCheckAccessors& a) { a.def.uppFlangeType = 7; }
void LowerFlangeTypeNegative(FakeCheckAccessors& a) { a.def.lowFlangeType = -1; }
// The host gave a shape index outside its own shapes.
void NoShape(FakeCheckAccessors& a) { a.shape = -1; }
void NoYieldStrength(FakeCheckAccessors& a) { a.Material(3, 0.0); }
// Sizes no section has: a negative or unphysically large one is refused whatever reads it.
void NegativeDepth(FakeCheckAccessors& a) { a.Section(2, -0.4); }
void NegativeRootRadius(FakeCheckAccessors& a) { a.Section(15, -0.016); }
void HugeWebThickness(FakeCheckAccessors& a) { a.Section(10, 1e308); }
void HugeSecondFlange(FakeCheckAccessors& a) { a.Section(13, 1e39); }
void HugeArea(FakeCheckAccessors& a) { a.Section(23, 1e308); }
void HugeYieldStrength(FakeCheckAccessors& a) { a.Material(3, 1e308); }
void HugeLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = 1e308; }
void NoLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = 0.0; }
void TinyLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = 1e-13; }
void NegativeLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = -1.0; }
// Under compression an axis asked for buckling cannot drop out with its second moment.
void NoIzForBuckling(FakeCheckAccessors& a) { a.SectionWithFlag(22, 1, 0.0); }
void TinyIyForBuckling(FakeCheckAccessors& a) { a.SectionWithFlag(21, 1, 1e-13); }
// Lateral-torsional buckling (family 4: Iw = Iz (h - tf)² / 4, It from the host).
void NoTorsionConstant(FakeCheckAccessors& a) { a.Section(20, 0.0); }
void TinyTorsionConstant(FakeCheckAccessors& a) { a.Section(20, 1e-13); }
void NoDepth(FakeCheckAccessors& a) { a.Section(2, 0.0); }
void TinyDepth(FakeCheckAccessors& a) { a.Section(2, 1e-13); }
void NoFlangeIzForIw(FakeCheckAccessors& a) { a.SectionWithFlag(22, 0, 1e-13); }
// A buckling length or factor of an axis asked for buckling that is none: never an axis dropped.
void NoSystemLengthZ(FakeCheckAccessors& a) { a.Value(57, 0.0); }
void TinySystemLengthY(FakeCheckAccessors& a) { a.Value(56, 1e-13); }
void TinyNegativeSystemLengthZ(FakeCheckAccessors& a) { a.Value(57, -1e-13); }
void TinyFactorZ(FakeCheckAccessors& a) { a.Value(61, 1e-9); }
void FactorYJustBelow1e6(FakeCheckAccessors& a) { a.Value(60, 0.9e-6); }
void TinyDefinitionFactorY(FakeCheckAccessors& a)
{
    a.Value(60, -1.0);  // the host has none: the definition's
    a.def.buckFactorY = 5e-7;
}

const Case kCases[] = {
    {"area 0", NoArea, NotCheckable::Area},
    {"area 1e-12", TinyArea, NotCheckable::Area},
    {"area negative", NegativeArea, NotCheckable::Area},
    {"Iy 0 with My", NoIy, NotCheckable::BendingY},
    {"ez1 0 with My", NoEz1, NotCheckable::BendingY},
    {"ez2 negative with My", NegativeEz2, NotCheckable::BendingY},
    {"Iz 0 with Mz", NoIzWithMz, NotCheckable::BendingZ},
    {"ey2 0 with Mz", NoEy2WithMz, NotCheckable::BendingZ},
    {"NaN force", NaNForce, NotCheckable::NonFinite},
    {"NaN moment", NaNMoment, NotCheckable::NonFinite},
    {"infinite section value", InfiniteRadius, NotCheckable::NonFinite},
    {"NaN limit ratio", NaNLimitRatio, NotCheckable::NonFinite},
    {"NaN system length", NaNSystemLength, NotCheckable::NonFinite},
    {"no member definition", NoDefinition, NotCheckable::NoDefinition},
    {"no yield strength", NoYieldStrength, NotCheckable::DesignStrength},
    {"Iy 1e-13 with My", TinyIyWithMy, NotCheckable::BendingY},
    {"Iz 1e-13 with Mz", TinyIzWithMz, NotCheckable::BendingZ},
    {"ez1 1e-13 with My", TinyEz1WithMy, NotCheckable::BendingY},
    {"lateral-buckling type 3", LatBuckType3, NotCheckable::StoredCode},
    {"lateral-buckling type -1", LatBuckTypeNegative, NotCheckable::StoredCode},
    {"buckling type 15 about y", BuckType15, NotCheckable::StoredCode},
    {"buckling type 999 about z", BuckType999, NotCheckable::StoredCode},
    {"upper flange type 7", UpperFlangeType7, NotCheckable::StoredCode},
    {"lower flange type -1", LowerFlangeTypeNegative, NotCheckable::StoredCode},
    {"no shape", NoShape, NotCheckable::UnsupportedShape},
    {"depth negative", NegativeDepth, NotCheckable::SectionRange},
    {"root radius negative", NegativeRootRadius, NotCheckable::SectionRange},
    {"web thickness 1e308", HugeWebThickness, NotCheckable::SectionRange},
    {"second flange 1e39", HugeSecondFlange, NotCheckable::SectionRange},
    {"area 1e308", HugeArea, NotCheckable::SectionRange},
    {"yield strength 1e308", HugeYieldStrength, NotCheckable::StrengthRange},
    {"limit ratio 1e308", HugeLimitRatio, NotCheckable::LimitRatio},
    {"limit ratio 0", NoLimitRatio, NotCheckable::LimitRatio},
    {"limit ratio 1e-13", TinyLimitRatio, NotCheckable::LimitRatio},
    {"limit ratio negative", NegativeLimitRatio, NotCheckable::LimitRatio},
    {"Iz 0 for buckling under N", NoIzForBuckling, NotCheckable::BucklingRadius},
    {"Iy 1e-13 for buckling under N", TinyIyForBuckling, NotCheckable::BucklingRadius},
    {"It 0 with My", NoTorsionConstant, NotCheckable::LtbSection},
    {"It 1e-13 with My", TinyTorsionConstant, NotCheckable::LtbSection},
    {"h 0 with My", NoDepth, NotCheckable::LtbSection},
    {"h 1e-13 with My", TinyDepth, NotCheckable::LtbSection},
    {"Iz of Iw 1e-13 with My", NoFlangeIzForIw, NotCheckable::LtbSection},
    {"system length z 0", NoSystemLengthZ, NotCheckable::BucklingLength},
    {"system length y 1e-13", TinySystemLengthY, NotCheckable::BucklingLength},
    {"system length z -1e-13", TinyNegativeSystemLengthZ, NotCheckable::BucklingLength},
    {"factor z 1e-9", TinyFactorZ, NotCheckable::BucklingLength},
    {"factor y just below 1e-6", FactorYJustBelow1e6, NotCheckable::BucklingLength},
    {"definition's factor y 5e-7", TinyDefinitionFactorY, NotCheckable::BucklingLength},
};

TEST(NotCheckable, GivesMinus2WithTheResetRecord)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Values({{0, 200e3}, {2, 40e3}});
        c.change(a);
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.NotCheckableReason(), c.reason);
        EXPECT_EQ(calc.GoverningRatio(), 0.0);
        EXPECT_EQ(calc.MessageFlags(), 0);
        steeljp::CODE_Result expected;
        expected.status = -2;
        expected.notCheckable = static_cast<LONG>(c.reason);
        auto want = steeljp::testing::NewStream();
        auto got = steeljp::testing::NewStream();
        steeljp::WriteResultsRecord(expected, want.Get());
        steeljp::WriteResultsRecord(calc.Result(), got.Get());
        EXPECT_EQ(steeljp::testing::ChannelsOf(got.Get()), steeljp::testing::ChannelsOf(want.Get()));
    }
}

// The ends of each code map are still checked: buckling types 0, 14 and 1000 (a host condition
// without a picture), lateral-buckling types 0 to 2, flange types 0 and 6.
TEST(NotCheckable, CodesAtTheEndsOfTheirMapsAreChecked)
{
    const struct {
        SHORT buckType, latBuckType, flangeType;
    } cases[] = {{0, 0, 0}, {14, 2, 6}, {1000, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buckType);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.buckTypeY = a.def.buckTypeZ = c.buckType;
        a.def.latBuckType = c.latBuckType;
        a.def.uppFlangeType = a.def.lowFlangeType = c.flangeType;
        a.def.uppFlangeFactor = a.def.lowFlangeFactor = 1.0;
        a.Values({{0, 200e3}, {58, 6.0}, {59, 6.0}, {62, 1.0}, {63, 1.0}});
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), 1);
    }
}

// A net area factor at or below 1e-6 is one not given (the dialog stores 1.0 for 0 or a
// negative one): tension is checked on the gross section, as with 1.0, never on a net area of
// 0. N = -781250 N over the H-400's 8.337e-3 m² is 93.7088 N/mm²; with F = 240 N/mm², ft =
// 160 N/mm²: 0.585680.
TEST(NotCheckable, NetAreaFactorsNotGivenStandForTheGrossSection)
{
    for (double factor : {0.0, -0.85, 1e-13, 1.0}) {
        SCOPED_TRACE(factor);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Material(3, 240e6);
        a.Value(0, -781250.0);
        a.def.netAreaFactor = factor;
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), 1);
        EXPECT_NEAR(calc.GoverningRatio(), 0.585680, 1e-6);
    }
}

// Missing properties of an axis without bending do not stop the check (without lateral-torsional
// buckling, which reads Iz).
TEST(NotCheckable, AnAxisWithoutBendingNeedsNoSecondMoment)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.latBuckType = 0;
    a.SectionWithFlag(22, 0, 0.0);
    a.Sections({{16, 0.0}, {17, 0.0}});
    a.Values({{0, 200e3}, {2, 40e3}});
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().Wz1, 0.0);
    EXPECT_TRUE(steeljp::PlainDoublesFinite(calc.Result()));
}

// A point without forces passes with the ratio 0 exactly, on an intact section or one without
// any bending properties.
TEST(NotCheckable, ZeroDemandGivesZeroNotNaN)
{
    for (bool withoutBending : {false, true}) {
        SCOPED_TRACE(withoutBending);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        if (withoutBending) a.Sections({{16, 0.0}, {17, 0.0}, {18, 0.0}, {19, 0.0}, {21, 0.0}, {22, 0.0}, {20, 0.0}});
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), 1);
        EXPECT_EQ(calc.GoverningRatio(), 0.0);
        EXPECT_TRUE(steeljp::PlainDoublesFinite(calc.Result()));
    }
}

// The reason of one point does not stay with the next.
TEST(NotCheckable, TheNextPointStartsAfresh)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, kNaN);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    a.Value(0, 200e3);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.NotCheckableReason(), NotCheckable::None);
    EXPECT_EQ(calc.Result().status, 1);
}

// Not checkable outranks the limit slenderness.
TEST(NotCheckable, OutranksTheLimitSlenderness)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.caseInt1 = 1;
    a.caseReal1 = 10.0;
    a.Values({{0, 200e3}, {4, 10e3}});
    a.shape = 0;
    a.Section(24, 0.0);  // shear without a shear area
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
}

// Tension on 2^-7 m² with N = -781250 N: 1e8 N/mm² exactly; F = 240 N/mm², ft = 160 N/mm²:
// ratio 0.625 exactly.
void SetTensionAtRatio0625(FakeCheckAccessors& a)
{
    steeljp::testing::SetH400(a);
    a.Material(3, 240e6);
    a.Section(23, 0.0078125);
    a.Value(0, -781250.0);
}

// Without calculation parameters the admissible ratio stays the record's 1.0, not 0.
TEST(Status, WithoutCaseDataTheAdmissibleRatioIsOne)
{
    FakeCheckAccessors a;
    SetTensionAtRatio0625(a);
    a.hasCaseData = false;
    a.caseReal2 = 0.0;  // what the host access reads without parameters
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().limitRatio, 1.0);
    EXPECT_EQ(calc.GoverningRatio(), 0.625);
}

TEST(Status, GoverningRatioEqualToTheLimitPasses)
{
    FakeCheckAccessors a;
    SetTensionAtRatio0625(a);
    a.caseReal2 = 0.625;
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.GoverningRatio(), 0.625);
    a.caseReal2 = std::nextafter(0.625, 0.0);
    EXPECT_EQ(calc.CheckMember(), 0);
    EXPECT_EQ(calc.Result().status, 0);
    EXPECT_EQ(calc.Result().limitRatio, std::nextafter(0.625, 0.0));
}

TEST(Status, SelectionIsKeptAcrossChecksAndWritten)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    CODE_Calc calc(a);
    calc.SelectPoint(3, 1, 4, 2);
    calc.CheckMember();
    auto stream = steeljp::testing::NewStream();
    ASSERT_EQ(calc.WriteResults(stream.Get()), 1);
    steeljp::CODE_Result read;
    ASSERT_EQ(steeljp::ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(steeljp::LoadPointSelection(read.text), (steeljp::PointSelection{3, 1, 4, 2}));
}

}  // namespace
