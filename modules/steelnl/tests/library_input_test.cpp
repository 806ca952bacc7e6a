// The library's model of a member built from the host's records: points, units and signs, the
// lengths, lateral buckling and the equivalent loads.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"
#include "modules/steelnl/library_input.h"
#include "modules/steelnl/nen_data.h"
#include "modules/steelnl/tests/member_records.h"

namespace {

using namespace nenlib;

class LibraryInputTest : public testing::Test {
protected:
    LibraryInputTest() { results.Reset(); }

    const NLIB_Model& Build()
    {
        EXPECT_EQ(BuildLibraryInput(&context, records.Definition.CodeCalc, records.Param, records.State, results, &model), 1);
        return model;
    }
    const NLIB_PointForces& Forces(int point) const { return model.Member.Forces[point - 1]; }

    MemberRecords records;
    NEN_Data results;
    NLIB_Context context{0};
    NLIB_Model model{};
    NLIB_ModelArrays owner{model};
};

// End A, end B, the calculation point and mid-span, so that the header's points name them.
TEST_F(LibraryInputTest, PointsInTheOrderOfTheHeader)
{
    records.State.PointPosition = 0.3;
    records.Param.Forces.MyStart = 10.0;
    records.Param.Forces.MyEnd = -20.0;
    records.Param.Forces.MySpan = 30.0;
    records.Param.Forces.PointMy = 5.0;
    const NLIB_Model& m = Build();
    EXPECT_EQ(context.Variant, kVariantNen);
    ASSERT_EQ(m.Geometry.PointCount, 4);
    const struct {
        float x;
        int32_t code;
        float my;
    } points[] = {{0.0f, 129, -1.0e7f}, {5000.0f, 130, 2.0e7f}, {1500.0f, 128, -5.0e6f}, {2500.0f, 136, -3.0e7f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(m.Geometry.Points[i].X, points[i].x) << i;
        EXPECT_EQ(m.Geometry.Points[i].Code, points[i].code) << i;
        EXPECT_EQ(m.Geometry.Points[i].SegmentNo, 1) << i;
        EXPECT_FLOAT_EQ(Forces(i + 1).My, points[i].my) << i;
    }
    EXPECT_EQ(m.Header[kEndPointA], 1);
    EXPECT_EQ(m.Header[kEndPointB], 2);
    EXPECT_EQ(m.Header[kCalcPoint], 3);
    EXPECT_EQ(m.Header[kSpanPointY], 4);
    EXPECT_EQ(m.Geometry.Segments[0].FirstPoint, 0);
    EXPECT_EQ(m.Geometry.Segments[0].LastPoint, 3);
    EXPECT_FLOAT_EQ(m.Geometry.Segments[0].X1, 5000.0f);
    EXPECT_EQ(m.Geometry.Segments[1].Lead[2], 2);
    EXPECT_FLOAT_EQ(m.Member.XPointBending, 1500.0f);  // |My| = 5e6 N·mm > 5e4
    EXPECT_EQ(m.Member.XPoint, 0.0f);
}

TEST_F(LibraryInputTest, ACalculationPointMomentOf5e4NmmOrLessIsNotBending)
{
    records.State.PointPosition = 0.3;
    records.Param.Forces.PointMy = 0.05;  // 5e4 N·mm
    const NLIB_Model& m = Build();
    EXPECT_EQ(m.Member.XPointBending, 0.0f);
    EXPECT_FLOAT_EQ(m.Member.XPoint, 1500.0f);
}

// kN, kN·m, kPa and kN/m³ into N, N·mm, N/mm² and N/mm³, with the library's signs.
TEST_F(LibraryInputTest, AWholeMemberInLibraryUnitsAndSigns)
{
    EFF_EffData& f = records.Param.Forces;
    f = {100.0, 2.0, -3.0, 0.004, 5.0, -6.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, -7.0, 8.0};
    records.Definition.CodeCalc.AxialForceY = 150.0;
    const NLIB_Model& m = Build();
    const NLIB_PointForces& c = Forces(3);
    EXPECT_FLOAT_EQ(c.Fx, -1.0e5f);
    EXPECT_FLOAT_EQ(c.Fy, -2000.0f);
    EXPECT_FLOAT_EQ(c.Fz, 3000.0f);
    EXPECT_FLOAT_EQ(c.Mx, -4000.0f);
    EXPECT_FLOAT_EQ(c.My, -5.0e6f);
    EXPECT_FLOAT_EQ(c.Mz, 6.0e6f);
    EXPECT_FLOAT_EQ(Forces(1).Mz, -1.0e6f);   // MzStart
    EXPECT_FLOAT_EQ(Forces(2).Mz, -8.0e6f);   // MzEnd
    EXPECT_FLOAT_EQ(Forces(4).Mz, 7.0e6f);    // MzSpan
    EXPECT_EQ(Forces(1).Fx, 0.0f);
    EXPECT_FLOAT_EQ(m.Member.AxialY, -1.5e5f);  // the smaller of -150 kN and Fx
    EXPECT_FLOAT_EQ(m.Member.AxialZ, -1.0e5f);
    const NLIB_Material& mat = m.Materials[0];
    EXPECT_FLOAT_EQ(mat.E, 210000.0f);
    EXPECT_FLOAT_EQ(mat.G, 81000.0f);
    EXPECT_FLOAT_EQ(mat.Nu, 0.3f);
    EXPECT_FLOAT_EQ(mat.Fy, 235.0f);
    EXPECT_FLOAT_EQ(mat.UnitWeight, 7.7e-5f);
    EXPECT_EQ(mat.GradeClass, 1);
    EXPECT_FLOAT_EQ(m.Member.Length, 5000.0f);
    EXPECT_FLOAT_EQ(m.Member.Length2, 5000.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.Geometry.Points[i].Class, 1);
        EXPECT_EQ(m.Geometry.Points[i].MinClass, 3);
        EXPECT_FLOAT_EQ(m.Geometry.Points[i].Fy, 235.0f);
        EXPECT_NEAR(m.Geometry.Points[i].ShearYield, 135.677f, 1e-3f);  // 235 / √3
    }
    EXPECT_EQ(m.Settings.LoadFactor, 1.0f);
    EXPECT_EQ(m.Settings.StandardId, 26771);
    EXPECT_EQ(m.Member.StandardId, 26771);
    EXPECT_EQ(m.Member.CheckFlagA, 2);
    EXPECT_EQ(m.Member.CheckFlagB, 2);
    EXPECT_EQ(m.Geometry.ModelKind, 1);
    EXPECT_EQ(m.Sections[0].Index, 0);
}

TEST_F(LibraryInputTest, TheGradeClassFollowsTheHostStrengthAndTheTableCapsIt)
{
    const struct {
        double fy;  // kPa
        float libraryFy;
        int16_t gradeClass;
    } cases[] = {{235000.0, 235.0f, 1}, {235001.0, 235.001f, 2}, {275000.0, 275.0f, 2}, {300000.0, 300.0f, 3},
                 {400000.0, 355.0f, 3}};  // 10.7 mm flanges: the table's 355 in the first band
    for (const auto& c : cases) {
        records.Param.Material.Fy = c.fy;
        const NLIB_Model& m = Build();
        EXPECT_FLOAT_EQ(m.Materials[0].Fy, c.libraryFy) << c.fy;
        EXPECT_EQ(m.Materials[0].GradeClass, c.gradeClass) << c.fy;
    }
}

// A negative length -f is f times the reference length, and the buckling length uses it.
TEST_F(LibraryInputTest, NegativeLengthsAreFactorsOfTheReferenceLength)
{
    MEMB_CodeCalcData& member = records.Definition.CodeCalc;
    member.LengthY = -2.7;
    member.LengthZ = -1.0;
    member.ReferenceLength = 5.0;
    member.BucklingCoefY = 0.8;
    member.BucklingCoefZ = -1.0;
    const NLIB_Model& m = Build();
    EXPECT_FLOAT_EQ(m.Member.Length, 13500.0f);   // 2.7 × 5 m
    EXPECT_FLOAT_EQ(m.Member.Length2, 5000.0f);
    EXPECT_FLOAT_EQ(m.Member.BucklingLengthY, 10800.0f);  // 0.8 × 13500
    EXPECT_FLOAT_EQ(m.Member.BucklingLengthZ, 5000.0f);   // |-1| × 5000
    EXPECT_FLOAT_EQ(m.Geometry.Points[1].X, 13500.0f);
}

TEST(MemberLength, FactorsAndPlainLengths)
{
    EXPECT_DOUBLE_EQ(MemberLengthMm(4.2, 10.0), 4200.0);
    EXPECT_DOUBLE_EQ(MemberLengthMm(-2.7, 5.0), 13500.0);
    EXPECT_DOUBLE_EQ(MemberLengthMm(-0.5, 6.0), 3000.0);
    EXPECT_DOUBLE_EQ(MemberLengthMm(-1.0, 0.0), 0.0);
}

TEST_F(LibraryInputTest, AnAxisWithoutBucklingGetsItsUncheckedLengthBeforeValidation)
{
    results.BucklingYChecked = 0;
    records.Definition.CodeCalc.BucklingTypeY = 11;
    const NLIB_Model& m = Build();
    EXPECT_FLOAT_EQ(m.Member.BucklingLengthY, 0.01f);
    EXPECT_EQ(m.Member.BucklingUnchecked[0], 1);
    EXPECT_FLOAT_EQ(m.Member.BucklingLengthZ, 5000.0f);
    EXPECT_EQ(m.Member.BucklingUnchecked[1], 0);
}

// A coefficient of 0 (or below 1e-12) is no switch: the axis keeps its buckling length of 0,
// which the validation refuses, unless type 11 or a missing second moment leaves it unchecked.
TEST_F(LibraryInputTest, AZeroBucklingCoefficientAloneLeavesTheAxisToTheValidation)
{
    for (double coefficient : {0.0, 1e-13, -1e-13}) {
        results.BucklingYChecked = 0;
        records.Definition.CodeCalc.BucklingCoefY = coefficient;
        const NLIB_Model& m = Build();
        EXPECT_EQ(m.Member.BucklingUnchecked[0], 0) << coefficient;
        EXPECT_LT(m.Member.BucklingLengthY, 1e-6f) << coefficient;
    }
    records.Definition.CodeCalc.BucklingTypeY = 11;
    EXPECT_EQ(Build().Member.BucklingUnchecked[0], 1);
}

struct IntervalCase {
    const char* name;
    double bracingCoef;
    int16_t intervals;
    float length;
    int16_t bracingType;
};

class LateralBucklingIntervals : public testing::TestWithParam<IntervalCase> {};

// Length2 = 5000 mm; n = floor(5000 / (bracing − 0.001)), 1 to 32767.
TEST_P(LateralBucklingIntervals, OfBothSides)
{
    MemberRecords records;
    records.Definition.CodeCalc.BracingCoef1 = GetParam().bracingCoef;
    records.Definition.CodeCalc.BracingCoef2 = GetParam().bracingCoef;
    NEN_Data results;
    results.Reset();
    NLIB_Context context{kVariantNen};
    NLIB_Model m{};
    const NLIB_ModelArrays owner(m);
    ASSERT_EQ(BuildLibraryInput(&context, records.Definition.CodeCalc, records.Param, records.State, results, &m), 1);
    const int lengths[2] = {kWorkLtbLength1, kWorkLtbLength2};
    const int intervals[2] = {kWorkBracingInterval1, kWorkBracingInterval2};
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(m.Member.LtbIntervals[side], GetParam().intervals);
        EXPECT_NEAR(m.Member.Work[lengths[side]], GetParam().length, GetParam().length * 1e-6f);
        EXPECT_EQ(m.Member.Work[intervals[side]], m.Member.Work[lengths[side]]);
        EXPECT_EQ(m.Member.LtbType[side], 5);
        EXPECT_EQ(LtbBracingType(m.Member, side), GetParam().bracingType);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateralBucklingIntervals, testing::Values(
    IntervalCase{"no_bracing_one_interval", 0.0, 1, 5000.0f, 1},
    IntervalCase{"negative_divisor", 1e-7, 1, 5000.0f, 1},             // 0.0005 − 0.001 < 0
    IntervalCase{"whole_length", 1.0, 1, 5000.0f, 1},                  // 5000 / 4999.999
    IntervalCase{"quarters", 0.25, 4, 1250.0f, 1},                     // 5000 / 1249.999
    IntervalCase{"ten", 0.1, 10, 500.0f, 1},
    IntervalCase{"eleven", 1.0 / 11.0, 11, 5000.0f / 11.0f, 3},
    IntervalCase{"at_most_32767", 2.2e-7, 32767, 5000.0f / 32767.0f, 3}),  // 5000 / 0.0001
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryInputTest, LateralBucklingReferencesLoadLevelAndGeometryFlags)
{
    MEMB_CodeCalcData& member = records.Definition.CodeCalc;
    member.LtbCoefA = 0.8;
    member.LtbCoefB = 0.6;
    member.BracingCoef1 = 0.5;
    member.BracingCoef2 = 0.25;
    member.LoadLevelValue = 1.0;
    member.Options = 0x2;
    member.Option1 = 1;
    records.Param.Forces.PointMy = -10.0;  // library My = +1e7 > 0: the second side's length
    const NLIB_Model& m = Build();
    EXPECT_FLOAT_EQ(m.Member.Work[kWorkLtbReference1], 3000.0f);  // 0.6 × 5000
    EXPECT_FLOAT_EQ(m.Member.Work[kWorkLtbReference2], 4000.0f);  // 0.8 × 5000
    EXPECT_FLOAT_EQ(m.Member.LtbLengthAtPoint, 1250.0f);
    EXPECT_FLOAT_EQ(m.Member.LoadLevelFactor, 1.0f);  // (1 + 1) / 2
    const int16_t* flags = m.Geometry.Flags;
    EXPECT_EQ(flags[kFlagMomentShapeY], 2);
    EXPECT_EQ(flags[kFlagMomentShapeZ], 1);
    EXPECT_EQ(flags[kFlagFullWarpingA], 1);
    EXPECT_EQ(flags[kFlagFullWarpingB], 1);
    EXPECT_EQ(flags[7], 2);
    EXPECT_EQ(flags[8], 2);
    EXPECT_EQ(flags[kFlagScaleEndForces], 1);
    EXPECT_EQ(flags[kFlagForceMode], kForceModeSeparateEndMoments);
}

// A load above the top flange or under the bottom one keeps its height: a wheel on a rail 1.4
// half-depths above the shear centre, (1.4 + 1) / 2 = 1.2; a hanger 1.5 below it, (−1.5 + 1) / 2
// = −0.25; neither held to the flanges' 0 to 1.
TEST_F(LibraryInputTest, ALoadLevelBeyondTheFlangesKeepsItsHeight)
{
    const struct {
        double value;
        float factor;
    } cases[] = {{1.4, 1.2f}, {-1.5, -0.25f}};
    for (const auto& c : cases) {
        records.Definition.CodeCalc.LoadLevelValue = c.value;
        EXPECT_FLOAT_EQ(Build().Member.LoadLevelFactor, c.factor) << c.value;
    }
}

// A span moment of 100 kN·m with quarter moments of 50 is a central point load: F = 4 Mm / L =
// 4 × (−1e8) / 5000 = −80000 N in the library's sign.
TEST_F(LibraryInputTest, TheMomentDiagramGivesTheEquivalentLoads)
{
    EFF_EffData& f = records.Param.Forces;
    f.MySpan = 100.0;
    f.MyQuarter1 = f.MyQuarter3 = 50.0;
    const NLIB_Model& m = Build();
    EXPECT_NEAR(m.Member.EquivalentLoad2, -80000.0f, 80000.0f * 1e-6f);
    EXPECT_EQ(m.Member.EquivalentLoad1, 0.0f);
}

TEST(AddCalcPoint, AppendsGrowsInStepsOf10AndSplitsCode4)
{
    NLIB_Context context{kVariantNen};
    int16_t count = 0;
    NLIB_Point* points = nullptr;
    ASSERT_EQ(AddCalcPoint(&context, 100.0f, 128, &count, &points), 1);
    EXPECT_EQ(CountPointArray(points), 10);
    EXPECT_EQ(points[0].SegmentNo, -1);
    EXPECT_EQ(points[0].Class, 0);
    ASSERT_EQ(AddCalcPoint(&context, 500.0f, 4, &count, &points), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(points[1].X, 498.0f);
    EXPECT_EQ(points[2].X, 502.0f);
    EXPECT_EQ(points[2].Code, 4);
    for (int i = 0; i < 7; ++i) AddCalcPoint(&context, 0.0f, 128, &count, &points);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(CountPointArray(points), 10);
    AddCalcPoint(&context, 0.0f, 128, &count, &points);
    EXPECT_EQ(CountPointArray(points), 20);
    EXPECT_EQ(points[0].X, 100.0f);
    FreePointArray(&points);
}

TEST(AddCalcPoint, ACountThatCannotGrowAddsNothing)
{
    NLIB_Context context{kVariantNen};
    int16_t count = 32767;
    NLIB_Point* points = nullptr;
    EXPECT_EQ(AddCalcPoint(&context, 0.0f, 128, &count, &points), 0);
    EXPECT_EQ(count, 32767);
    EXPECT_EQ(points, nullptr);
}

TEST(SetSegmentPointRanges, EachSegmentFromItsFirstToItsLastPoint)
{
    NLIB_Geometry g{};
    ResizeSegmentArray(2, &g.Segments);
    ResizePointArray(5, &g.Points);
    g.SegmentCount = 2;
    g.PointCount = 5;
    const int16_t segments[5] = {1, 1, 2, 2, 2};
    for (int i = 0; i < 5; ++i) g.Points[i].SegmentNo = segments[i];
    SetSegmentPointRanges(&g);
    EXPECT_EQ(g.Segments[0].FirstPoint, 0);
    EXPECT_EQ(g.Segments[0].LastPoint, 1);
    EXPECT_EQ(g.Segments[1].FirstPoint, 2);
    EXPECT_EQ(g.Segments[1].LastPoint, 4);
    FreeSegmentArray(&g.Segments);
    FreePointArray(&g.Points);
}

}  // namespace
