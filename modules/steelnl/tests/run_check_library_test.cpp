// The bridge through the calculation object: the validation messages and results, the result
// kind, the member-level messages, and the results back in host units.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"
#include "modules/steelnl/library_input.h"
#include "modules/steelnl/library_results.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/run_check_library.h"
#include "modules/steelnl/tests/member_records.h"

namespace {

using namespace nenlib;

// Message numbers of the stored lines, in their order.
std::vector<double> LibraryMessages(const NEN_Data& d)
{
    // Only lines with status -2 are messages; lines of ordinary checks carry another status and
    // are skipped. An empty vector therefore means no message among the stored lines, not that
    // nothing was checked.
    std::vector<double> out;
    for (std::size_t i = 0; i < d.StoredLineCount(); ++i)
        if (d.LineStatus[i] == -2) out.push_back(d.LineValue[i]);
    return out;
}

// One change to the default member and what the run must give. The change is applied before the
// records are handed over, so an empty lambda checks the member as it stands.
struct RunCase {
    const char* name;
    std::function<void(MemberRecords&)> change;
    // CalculMember's return value. It does not follow from the messages alone: 57 and 63 come with
    // result 1, while the other messages listed below come with -2.
    SHORT result;
    // Compared as a vector, so the order counts: an unmapped shape must store 44 before 24.
    std::vector<double> messages;
};

class RunCheckLibraryCases : public testing::TestWithParam<RunCase> {};

TEST_P(RunCheckLibraryCases, ResultAndMessages)
{
    NEN_Calc calc;
    MemberRecords records;
    GetParam().change(records);
    records.HandTo(calc);
    // The run comes before the messages are read, because it is CalculMember that fills
    // calc.Results.
    EXPECT_EQ(calc.CalculMember(), GetParam().result);
    EXPECT_EQ(LibraryMessages(calc.Results), GetParam().messages);
}

// The member: IPE 300, S235, 5 m, 100 kN compression. Its governing line is flexural buckling
// about z: λ = 5000 / 33.5 = 149, λrel = 1.59, curve b, ω = 0.31, 100 kN / (1264 kN × 0.31) = 0.26.
INSTANTIATE_TEST_SUITE_P(Cases, RunCheckLibraryCases, testing::Values(
    RunCase{"valid_member", [](MemberRecords&) {}, 1, {}},
    // nothing to check is no failure: only the message that the member has no check result
    RunCase{"no_forces_at_all", [](MemberRecords& r) { r.Param.Forces = EFF_EffData{}; }, 1, {57}},
    RunCase{"material_fy_0", [](MemberRecords& r) { r.Param.Material.Fy = 0.0; r.Param.Material.E = 0.0; }, -2, {37}},
    RunCase{"material_e_0", [](MemberRecords& r) { r.Param.Material.E = 0.0; }, -2, {36}},
    // 260 mm: beyond the grade table's last band, so the table's fy 0 caps the material's
    RunCase{"flange_260_mm", [](MemberRecords& r) { r.Param.Profile.FlangeThickness = 0.26; }, -2, {37}},
    RunCase{"length_0_5_mm", [](MemberRecords& r) { r.Definition.CodeCalc.LengthY = 0.0005; }, -2, {21}},
    RunCase{"factor_length_without_reference",
            [](MemberRecords& r) { r.Definition.CodeCalc.LengthZ = -1.0; }, -2, {21}},
    RunCase{"buckling_coefficient_0_001", [](MemberRecords& r) { r.Definition.CodeCalc.BucklingCoefY = 0.001; }, -2,
            {22}},  // 5 mm < 9.9 mm
    // a factor length and an unchecked axis are checked, not stopped with 22
    RunCase{"factor_length",
            [](MemberRecords& r) {
                // A negative length is a factor on the reference length, here 2.7 × 5.0 m = 13.5
                // m. Without a reference the same notation is refused with message 21, as in
                // factor_length_without_reference.
                r.Definition.CodeCalc.LengthY = -2.7;
                r.Definition.CodeCalc.ReferenceLength = 5.0;
            },
            1, {}},
    // a coefficient of 0 switches nothing off: its buckling length of 0 is refused
    RunCase{"buckling_coefficient_0", [](MemberRecords& r) { r.Definition.CodeCalc.BucklingCoefZ = 0.0; }, -2, {22}},
    RunCase{"buckling_type_11", [](MemberRecords& r) { r.Definition.CodeCalc.BucklingTypeZ = 11; }, 1, {}},
    RunCase{"unmapped_shape", [](MemberRecords& r) { r.Param.Profile.ShapeCode = 200; }, -2, {44, 24}},
    RunCase{"no_depth", [](MemberRecords& r) { r.Param.Profile.Depth = 0.0; }, -2, {27}},
    RunCase{"no_web", [](MemberRecords& r) { r.Param.Profile.WebThickness = 0.0; }, -2, {29}},
    RunCase{"no_flange", [](MemberRecords& r) { r.Param.Profile.FlangeThickness = 0.0; }, -2, {30}},
    RunCase{"fibre_distances_0",
            [](MemberRecords& r) { r.Param.Profile.FibreY1 = r.Param.Profile.FibreY2 = 0.0; }, -2, {33}},
    RunCase{"no_iz", [](MemberRecords& r) { r.Param.Profile.Iz = 0.0; }, -2, {32}},
    RunCase{"check_coefficient_below_1", [](MemberRecords& r) { r.Definition.CodeCalc.CheckCoefficient = 0.99; }, 1,
            {63}},
    // a material the checks do not know is not checked, whatever its values
    RunCase{"material_not_steel", [](MemberRecords& r) { r.Param.Material.MaterialKind = 2; }, -2, {49}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected kinds add up: 4 for an axial force, 1 for My and 2 for Mz, so compression with Mz
// gives 4 + 2 = 6. The exception is tension alone, which gives 0 like a member without forces,
// while tension with My still gives 4 + 1 = 5.
struct KindCase {
    double fx, my, mz;  // host signs: fx positive in compression
    SHORT kind;
};

TEST(RunCheckLibrary, ResultKindFromTheForceActivity)
{
    const KindCase cases[] = {
        {-1.0, 0.0, 0.0, 0}, {-1.0, 1.0, 0.0, 5}, {-1.0, 0.0, 1.0, 6}, {-1.0, 1.0, 1.0, 7},
        {1.0, 0.0, 0.0, 4},  {1.0, 1.0, 0.0, 5},  {1.0, 0.0, 1.0, 6},  {1.0, 1.0, 1.0, 7},
        {0.0, 0.0, 0.0, 0},  {0.0, 1.0, 0.0, 1},  {0.0, 0.0, 1.0, 2},  {0.0, 1.0, 1.0, 3},
        {0.05, 0.05, 0.05, 0},  // 50 N and 5e4 N·mm are not yet forces
    };
    for (const KindCase& c : cases) {
        NEN_Calc calc;
        MemberRecords records;
        // All three components are set in each round, so no default value of the record in these
        // fields can add to the kind.
        records.Param.Forces.PointFx = c.fx;
        records.Param.Forces.PointMy = c.my;
        records.Param.Forces.PointMz = c.mz;
        records.HandTo(calc);
        calc.CalculMember();
        // The kind is read from the record that was handed over, not from calc.Results: the
        // calculation writes it back into the caller's State, so the records must stay alive
        // during the run.
        EXPECT_EQ(records.State.ResultKind, c.kind) << c.fx << " " << c.my << " " << c.mz;
    }
}

TEST(RunCheckLibrary, WithoutLateralBucklingItsLengthsAreCleared)
{
    NEN_Calc calc;
    MemberRecords records;
    // Two different coefficients on the same 5 m keep the lengths apart: 0.5 gives L1 = 2.5 m and
    // 0.6 gives Lg = 3.0 m. Exchanged fields would fail the test.
    records.Definition.CodeCalc.BracingCoef1 = 0.5;
    records.Definition.CodeCalc.LtbCoefB = 0.6;
    records.HandTo(calc);
    calc.CalculMember();
    EXPECT_DOUBLE_EQ(calc.Results.LatBuckLengthL1, 2.5);  // 0.5 × 5000 mm, in m
    EXPECT_DOUBLE_EQ(calc.Results.LatBuckLengthLg, 3.0);
    // The record is changed after HandTo and the same object calculates again, so the second run
    // must pick up the new type without another hand-over. The coefficient 0.5 stays in place: L1
    // becomes 0 through the type alone, and the 2.5 of the first run may not linger.
    records.Definition.CodeCalc.LatBuckType = 12;
    calc.CalculMember();
    EXPECT_EQ(calc.Results.LatBuckLengthL1, 0.0);
    EXPECT_DOUBLE_EQ(calc.Results.LatBuckLengthLg, 3.0);  // a reference length, kept
}

TEST(RunCheckLibrary, ThePlasticModuliOfTheProfileInHostUnits)
{
    NEN_Calc calc;
    MemberRecords records;
    // A plastic modulus of 0 is replaced by Iz over the fibre distance, which is the elastic
    // modulus. WplY is left as given and must come back unchanged as 6.28e-4.
    records.Param.Profile.WplZ = 0.0;  // 6.04e-6 / 0.075 = 8.0533e-5 m³
    records.HandTo(calc);
    calc.CalculMember();
    EXPECT_DOUBLE_EQ(calc.Results.PlasticModulusY, 6.28e-4);
    // The expected value is cut off after nine digits, about 3e-14 below the exact quotient, hence
    // a tolerance instead of EXPECT_DOUBLE_EQ.
    EXPECT_NEAR(calc.Results.PlasticModulusZ, 8.05333333e-5, 1e-12);
}

// Each call makes its own model: members checked on two threads at once give the results they
// give one after the other.
TEST(RunCheckLibrary, TwoThreadsCheckTwoMembersAsOneThreadDoes)
{
    // Calculation object and records are local to each call, so the threads share nothing through
    // this test. A difference between runs can then only come from state behind CalculMember.
    auto run = [](double fx, double length) {
        NEN_Calc calc;
        MemberRecords records;
        records.Param.Forces.PointFx = fx;
        records.Definition.CodeCalc.LengthY = length;
        records.HandTo(calc);
        calc.CalculMember();
        return NEN_DataFields(calc.Results);
    };
    // The sequential runs supply the reference values. They have to differ, since with equal
    // results a value leaking from one thread into the other would go unnoticed.
    const NEN_DataFields tension = run(-20.0, 5.0), invalid = run(10.0, 0.0);
    ASSERT_FALSE(tension == invalid);
    // Each thread writes only its own element, and the test reads both after the joins, so the
    // flags need no lock. The && keeps the first mismatch: once false, a flag stays false and the
    // remaining rounds no longer run.
    bool same[2] = {true, true};
    std::thread first([&] { for (int i = 0; i < 200; ++i) same[0] = same[0] && run(-20.0, 5.0) == tension; });
    std::thread second([&] { for (int i = 0; i < 200; ++i) same[1] = same[1] && run(10.0, 0.0) == invalid; });
    first.join();
    second.join();
    EXPECT_TRUE(same[0]);
    EXPECT_TRUE(same[1]);
}

// The smallest model these tests need: one section and one segment that starts and ends in it.
// Each test gets a fresh fixture, so the message list starts empty.
class InputErrorTest : public testing::Test {
protected:
    InputErrorTest()
    {
        ResizeSectionArray(1, &model.Sections);
        ResizeSegmentArray(1, &model.Geometry.Segments);
        model.Geometry.SegmentCount = 1;
        // Section numbers count from 1 while the array counts from 0: number 1 is Sections[0]. The
        // arrays must be resized before these elements are written.
        model.Geometry.Segments[0].SectionNo = model.Geometry.Segments[0].EndSectionNo = 1;
        model.Geometry.Flags[kFlagForceMode] = kForceModeSeparateEndMoments;
    }

    // Takes the value of each line whatever its status, unlike LibraryMessages, so an unexpected
    // extra line of another kind also fails the comparison.
    std::vector<float> Messages() const
    {
        std::vector<float> out;
        for (int i = 0; i < model.CheckLineCount; ++i) out.push_back(model.CheckLines[i].Value);
        return out;
    }

    NLIB_Context context{kVariantNen};
    NLIB_Model model{};
    // Must stay declared after model: members are constructed in declaration order and destroyed
    // in reverse, so owner is built on an initialised model and is gone before model is.
    NLIB_ModelArrays owner{model};
};

TEST_F(InputErrorTest, Error26IsMinus3WithMessage48ForTypeZero)
{
    EXPECT_EQ(ReportLibraryInputError(&context, model, 26), -3);
    EXPECT_EQ(Messages(), (std::vector<float>{26.0f, 48.0f}));
}

TEST_F(InputErrorTest, Error26OfATypeTheChecksRefuseIsMinus3Alone)
{
    // The section type 26 and the error number 26 are unrelated numbers that happen to be equal.
    // Any message 48 would show as a second element here.
    model.Sections[0].Type = 26;
    EXPECT_EQ(ReportLibraryInputError(&context, model, 26), -3);
    EXPECT_EQ(Messages(), (std::vector<float>{26.0f}));
}

TEST_F(InputErrorTest, EveryOtherErrorIsMinus2WithItsMessage)
{
    // 26 is left out because its result is -3 and depends on the section type; the two tests above
    // cover it.
    for (int16_t error : {21, 22, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
        // The loop reuses one model. Without the reset the messages would pile up, and from the
        // second error on the list would hold more than the one expected.
        ResetCheckLines(&context, &model.CheckLineCount, &model.CheckLines);
        EXPECT_EQ(ReportLibraryInputError(&context, model, error), -2) << error;
        EXPECT_EQ(Messages(), (std::vector<float>{static_cast<float>(error)})) << error;
    }
}

// Library values back to kN, kN·m and m.
class CopyResultsTest : public testing::Test {
protected:
    CopyResultsTest()
    {
        // The model is built from the default member, so tests that set no material or section
        // values of their own still work with its fy and plastic moduli. EXPECT is used since
        // gtest's ASSERT macros cannot return from a constructor.
        results.Reset();
        EXPECT_EQ(BuildLibraryInput(&context, records.Definition.CodeCalc, records.Param, records.State, results,
                                    &model), 1);
    }

    void AddLines(int count)
    {
        for (int i = 0; i < count; ++i)
            AddCheckLine(&context, &model.CheckLineCount, &model.CheckLines, static_cast<int16_t>(i % 5), 0.0f,
                         26771, static_cast<int16_t>(22000 + i), 22309, 1.0f, 2, 10.0f, 20.0f, 30.0f, 0.5f);
    }

    MemberRecords records;
    NEN_Data results;
    NLIB_Context context{kVariantNen};
    NLIB_Model model{};
    NLIB_ModelArrays owner{model};
};

TEST_F(CopyResultsTest, ResistancesAndBucklingValuesInHostUnits)
{
    NLIB_MemberResults& r = model.Results;
    // Filled by position, so the order of the struct's fields matters here. Forces in N are
    // divided by 1e3 and moments in N·mm by 1e6: 1264300 N becomes 1264.3 kN and 1.4758e8 N·mm
    // becomes 147.58 kN·m.
    r.Resistances = {1264300.0f, 1200000.0f, {1.4758e8f, 2.9e7f}, {3.5e5f, 2.8e5f},
                     {{1.1e8f, 2.1e7f}, {1.2e8f, 2.2e7f}, {4000.0f, 5000.0f}}};
    r.MaxCompression = -100000.0f;
    r.EulerLoad[0] = 6.9e6f;
    r.Imperfection[1] = 20.0f;
    r.EquivalentMoment[0] = 3.0e7f;
    r.LtbCriticalMoment = 2.5e8f;
    r.WebAtSupport.Resistance[0] = 5000.0f;
    r.WebAtSupport.EffectiveLength[1] = 300.0f;
    r.TorsionResistanceF = 2.0e6f;
    r.TorsionParameter = 0.7f;
    r.SlendernessYZ[1] = 1.25f;
    r.LtbGoverning.Interval[0] = 3;
    model.Member.CriticalForceT = 9000.0f;
    CopyLibraryResults(&context, model, 20, results);
    EXPECT_DOUBLE_EQ(results.ForNtud, 1264.3);
    EXPECT_DOUBLE_EQ(results.ForNcud, 1200.0);
    EXPECT_NEAR(results.MomMyud, 147.58, 1e-4);  // the library's moment resistance for shape 20
    EXPECT_NEAR(results.MomMzud, 29.0, 1e-5);
    EXPECT_DOUBLE_EQ(results.ForVyud, 350.0);
    EXPECT_DOUBLE_EQ(results.ForVzud, 280.0);
    EXPECT_NEAR(results.MomMvyud, 110.0, 1e-4);
    EXPECT_NEAR(results.MomMnvzud, 22.0, 1e-5);
    // The order turns round for this pair: the library's first value, 4000 N, belongs to Z and the
    // second, 5000 N, to Y.
    EXPECT_DOUBLE_EQ(results.ForceExtraZ, 4.0);
    EXPECT_DOUBLE_EQ(results.ForceExtraY, 5.0);
    EXPECT_DOUBLE_EQ(results.GoverningAxialForce, -100.0);
    EXPECT_DOUBLE_EQ(results.BuckForceY, 6900.0);
    EXPECT_DOUBLE_EQ(results.ImperfectionZ, 0.02);
    EXPECT_DOUBLE_EQ(results.BuckMyequsd, 30.0);
    EXPECT_DOUBLE_EQ(results.LatBuckMke, 250.0);
    // The archive mixes units by index: 3 is a force (5000 N to 5 kN), 12 a length (300 mm to 0.3
    // m), and 0 a plain parameter copied without scaling.
    EXPECT_DOUBLE_EQ(results.ArchivedValues1[3], 5.0);
    EXPECT_DOUBLE_EQ(results.ArchivedValues1[12], 0.3);
    EXPECT_DOUBLE_EQ(results.ArchivedValues1[17], 2.0);
    EXPECT_NEAR(results.ArchivedValues1[0], 0.7, 1e-7);
    EXPECT_DOUBLE_EQ(results.LambdaRelZ, 1.25);
    EXPECT_EQ(results.LtbInterval, 3);
    EXPECT_DOUBLE_EQ(results.CriticalForceT, 9.0);
    EXPECT_EQ(results.BuckCurveY, 1);  // the results' defaults
}

TEST_F(CopyResultsTest, HostAngleShapesReportFyTimesThePlasticModulus)
{
    // A marker of 1 N·mm in place of the library's resistance: a shape that reports it shows 1e-6
    // kN·m, one that computes fy times the modulus shows 147.58.
    model.Results.Resistances.Moment[0] = 1.0f;
    for (SHORT shape : {1, 3, 4}) {
        CopyLibraryResults(&context, model, shape, results);
        EXPECT_NEAR(results.MomMyud, 147.58, 1e-4) << shape;  // 235 N/mm² × 6.28e5 mm³ = 1.4758e8 N·mm
        EXPECT_NEAR(results.MomMzud, 29.375, 1e-5) << shape;  // 235 × 1.25e5 = 2.9375e7
    }
    // Shape 2 lies between the angle shapes yet takes the library's value, so the shapes cannot be
    // tested as a range from 1 to 4.
    CopyLibraryResults(&context, model, 2, results);
    EXPECT_DOUBLE_EQ(results.MomMyud, 1e-6);
}

TEST_F(CopyResultsTest, LateralBucklingLengthsOfTheGoverningSide)
{
    model.Member.Work[kWorkLtbReference1] = 1000.0f;
    model.Member.Work[kWorkLtbReference2] = 2000.0f;
    model.Member.Work[kWorkLtbLength1] = 3000.0f;
    model.Member.Work[kWorkLtbLength2] = 4000.0f;
    CopyLibraryResults(&context, model, 20, results);
    EXPECT_DOUBLE_EQ(results.LatBuckLengthLg, 1.0);
    EXPECT_DOUBLE_EQ(results.LatBuckLengthL1, 3.0);
    // The side selects the reference and the length together: 0, the value so far, takes the first
    // of each, and 1 takes the second. Four different lengths reveal a mixed pair.
    model.Results.LtbGoverning.LtbSide = 1;
    CopyLibraryResults(&context, model, 20, results);
    EXPECT_DOUBLE_EQ(results.LatBuckLengthLg, 2.0);
    EXPECT_DOUBLE_EQ(results.LatBuckLengthL1, 4.0);
}

TEST_F(CopyResultsTest, EightyLinesCountAndTheFirst75AreCopied)
{
    AddLines(80);
    CopyLibraryResults(&context, model, 20, results);
    // LineCount tells how many lines the library made, StoredLineCount how many can be read. Loops
    // over the line arrays must use the latter; the last valid index here is 74.
    EXPECT_EQ(results.LineCount, 80);
    EXPECT_EQ(results.StoredLineCount(), 75u);
    EXPECT_EQ(results.LineClause2[74], 22074);
    EXPECT_EQ(results.LineClause1[74], 26771);
    EXPECT_EQ(results.LineClause3[74], 22309);
    EXPECT_EQ(results.LineStatus[74], 2);
    EXPECT_DOUBLE_EQ(results.LineC3[74], 30.0);
    EXPECT_DOUBLE_EQ(results.LineRatio[74], 0.5);
    const SHORT points[5] = {0, 1, 2, 3, 4};  // point 3 is the calculation point, shown as 3
    for (int i = 0; i < 5; ++i) EXPECT_EQ(results.LinePoint[i], points[i]);
}

TEST_F(CopyResultsTest, SectionClassActivityAndLoadedPointsOfTheReportedPoints)
{
    model.Sections[0].Class = 2;
    model.Geometry.Points[1].Class = 3;
    model.Geometry.Points[3].Class = 4;  // point 4 is not reported
    model.Activity.Compression = 1;
    model.Activity.BendingOrShearZ = 1;
    model.Activity.PointLoaded[2].Loaded = 1;
    model.Activity.PointLoaded[3].Loaded = 1;
    CopyLibraryResults(&context, model, 20, results);
    // Points[1] raises the section's class 2 to 3. The 4 at index 3 would show if the copy went on
    // past the reported points.
    EXPECT_EQ(results.SectionClass, 3);
    EXPECT_EQ(results.ActivityFlags[0], 1);
    EXPECT_EQ(results.ActivityFlags[11], 1);
    EXPECT_EQ(results.ActivityFlags[5], 0);
    EXPECT_EQ(results.PointLoadedFlags[2], 1);
    EXPECT_EQ(results.PointLoadedFlags[3], 0);
}

}  // namespace
