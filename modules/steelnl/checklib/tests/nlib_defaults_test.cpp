// The defaults every record of the model starts from, as the library's record definitions give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_defaults.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"

namespace {

using namespace nenlib;

// Checks the values the library's initialisers write into a model's header, settings, geometry,
// member, results, section and material records. Several tests first put another value in a field,
// so that a pass proves it was overwritten and not just zero from the start. Order matters for
// sections: their two factors come from the settings, so those must be initialised first, as the
// section fixture's SetUp does. Section and material initialisers return 1 when they write a
// record and 0 when they refuse.
const NLIB_Context kNen{kVariantNen};

// Turns a fixed array into a vector so that one EXPECT_EQ compares its length and every entry. The
// argument must be a real array, since std::begin needs its bound; a plain pointer does not
// compile. Entries become int, so a fraction would be cut off.
template <class Array>
std::vector<int> Values(const Array& values)
{
    return std::vector<int>(std::begin(values), std::end(values));
}

TEST(ModelHeader, NumbersTheSpecialPointsOfTheBridge)
{
    NLIB_Model model{};
    InitModelHeader(&kNen, &model);
    // This pins the entries by position and their count of 11. The named checks below then tie
    // each index constant to its value; two constants that share a value, such as the span points
    // at 4, could still be swapped unseen.
    EXPECT_EQ((std::vector<int>{3, 1, 1, 2, 2, 4, 4, 3, 3, 3, 11}), Values(model.Header));
    // end B is point 2, the span point 4, the calculation point 3
    EXPECT_EQ(3, model.Header[kReportedPoints]);
    EXPECT_EQ(1, model.Header[kEndPointA]);
    EXPECT_EQ(2, model.Header[kEndPointB]);
    EXPECT_EQ(2, model.Header[kOtherEndPoint]);
    EXPECT_EQ(4, model.Header[kSpanPointY]);
    EXPECT_EQ(4, model.Header[kSpanPointZ]);
    EXPECT_EQ(3, model.Header[kCalcPoint]);
    EXPECT_EQ(3, model.Header[kCalcPointY]);
    EXPECT_EQ(3, model.Header[kCalcPointZ]);
    EXPECT_EQ(11, model.Header[kSummaryMode]);
}

TEST(ModelHeader, TheDriversFallbackHeader)
{
    int16_t header[kHeaderCount] = {};
    InitDefaultHeader(&kNen, header);
    // Not interchangeable with the model's header: point numbers run up to 7 here against 4 there,
    // and the last entry, the summary mode, is 0 where the model has 11.
    EXPECT_EQ((std::vector<int>{5, 2, 1, 2, 2, 6, 7, 3, 4, 5, 0}), Values(header));
}

TEST(LibrarySettings, Defaults)
{
    NLIB_Settings settings{};
    // A value other than the default, so the 1 expected below must have been written by the call.
    settings.Option4 = 9;
    InitLibrarySettings(&kNen, &settings);
    EXPECT_EQ(210000.0f, settings.E);
    EXPECT_EQ(235.0f, settings.Fy);
    EXPECT_EQ((std::vector<int>{1, 3, 1}), Values(settings.Options));
    EXPECT_EQ(1.5f, settings.SectionFactor1);
    EXPECT_EQ(2.5f, settings.SectionFactor2);
    EXPECT_EQ(1, settings.Option4);
    EXPECT_EQ(1, settings.StandardId);
    EXPECT_EQ(1, settings.Option5);
    EXPECT_EQ(1.1f, settings.LoadFactor);
}

TEST(Geometry, DefaultsWithTheCallersFlagAndForceMode)
{
    NLIB_Geometry geometry{};
    geometry.ModelKind = 6;
    geometry.SegmentCount = 2;
    // Real arrays are attached before the call, so the null pointers expected afterwards come from
    // InitGeometry and not from the zeroed record.
    ASSERT_EQ(1, ResizeSegmentArray(2, &geometry.Segments));
    ASSERT_EQ(1, ResizePointArray(10, &geometry.Points));
    // The force mode passed here comes back as the 64 that ends Flags.
    InitGeometry(&kNen, 1, kForceModeSeparateEndMoments, &geometry);
    EXPECT_EQ((std::vector<int>{1, 1, -1}), Values(geometry.Lead));
    EXPECT_EQ(0, geometry.Lead4);
    EXPECT_EQ(0, geometry.ModelKind);
    EXPECT_EQ(0, geometry.SegmentCount);
    EXPECT_EQ(0, geometry.PointCount);
    // the arrays it held are freed, not leaked
    EXPECT_EQ(nullptr, geometry.Segments);
    EXPECT_EQ(nullptr, geometry.Points);
    EXPECT_EQ((std::vector<int>{1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 64}), Values(geometry.Flags));
}

TEST(MemberData, ClearedWithItsDefaultsAndTheActivityCleared)
{
    NLIB_Model model{};
    // Declared after the model, so it is destroyed first, while the model it was built on still
    // exists.
    NLIB_ModelArrays owner(model);
    NLIB_MemberData& member = model.Member;
    member.Length = 5000.0f;
    member.BucklingLengthY = 3000.0f;
    member.Work[0] = 7.0f;
    ASSERT_EQ(1, ResizeForceArray(4, &member.Forces));
    model.Activity.Torsion = 1;
    ASSERT_EQ(1, ResizePointFlagArray(4, &model.Activity.PointLoaded));

    // The member is passed both on its own and as part of the model. The call resets the activity
    // too, so loads marked for an earlier member do not carry over.
    InitMemberData(&kNen, &model, &member, &model.Activity);

    EXPECT_EQ(0.0f, member.Length);
    EXPECT_EQ(0.0f, member.BucklingLengthY);
    EXPECT_EQ(nullptr, member.Forces);
    EXPECT_EQ(1, member.StandardId);
    EXPECT_EQ(1, member.StandardOption);
    EXPECT_EQ(1.0f, member.LoadLevelFactor);
    EXPECT_EQ(0, member.LoadLevelOption);
    EXPECT_EQ(1, member.EndFlag[0]);
    EXPECT_EQ(1, member.EndFlag[1]);
    EXPECT_EQ(0.0f, member.Work[0]);
    // Work is not all zero after the call: clearing has to come before these defaults of 50 and 1,
    // or it would wipe them.
    EXPECT_EQ(50.0f, member.Work[kWorkLoadLevel]);
    EXPECT_EQ(1.0f, member.Work[kWorkLtbFactorMin]);
    EXPECT_EQ(0, member.Work[124]);
    EXPECT_EQ(0, model.Activity.Torsion);
    EXPECT_EQ(nullptr, model.Activity.PointLoaded);
}

TEST(MemberData, TheTwoSidesBracingTypesShareOneWorkEntry)
{
    NLIB_MemberData member{};
    SetLtbBracingType(member, 0, 1);
    SetLtbBracingType(member, 1, 3);
    // Both sides are read after both writes, so setting side 1 to 3 must keep the 1 of side 0
    // within the shared entry; storing a plain 3 would lose it.
    EXPECT_EQ(1, LtbBracingType(member, 0));
    EXPECT_EQ(3, LtbBracingType(member, 1));
    // The packed value must stay in its own entry and leave these two at zero.
    EXPECT_EQ(0.0f, member.Work[kWorkLoadLevel]);
    EXPECT_EQ(0.0f, member.Work[kWorkLtbLength2]);
}

TEST(MemberResults, ClearedWithTheCurvesAtOne)
{
    NLIB_MemberResults results{};
    results.MaxCompression = -10.0f;
    results.LtbGoverning.LtbSide = 1;
    InitMemberResults(&kNen, &results);
    EXPECT_EQ(0.0f, results.MaxCompression);
    EXPECT_EQ(0, results.LtbGoverning.LtbSide);
    // Curve numbers start at 1 while the forces and the side are cleared to 0, so zeroing the
    // whole record would not be enough.
    EXPECT_EQ(1, results.BucklingCurve[0]);
    EXPECT_EQ(1, results.BucklingCurve[1]);
    EXPECT_EQ(1, results.LtbCurve);
}

// Gives each test initialised settings and two parallel arrays of two sections, so the valid
// indexes are 0 and 1.
class SectionRecordTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitLibrarySettings(&kNen, &model_.Settings);
        ASSERT_EQ(1, ResizeSectionArray(2, &model_.Sections));
        ASSERT_EQ(1, ResizeSectionArray(2, &model_.InitialSections));
    }

    NLIB_Model model_{};
    // Members are built in declaration order and destroyed in reverse, so this must stay below
    // model_.
    NLIB_ModelArrays owner_{model_};
};

TEST_F(SectionRecordTest, ANewSectionHasABlankNameClassThreeAndTheSettingsFactors)
{
    model_.Sections[1].Area = 100.0f;
    ASSERT_EQ(1, InitSectionRecord(&kNen, 1, model_.Sections, model_.InitialSections, &model_.Settings));
    const NLIB_Section& section = model_.Sections[1];
    // The name is filled with spaces to its last character and has no closing zero, so it cannot
    // be read as a C string.
    EXPECT_TRUE(std::all_of(std::begin(section.Name), std::end(section.Name), [](char c) { return c == ' '; }));
    EXPECT_EQ(3, section.Class);
    EXPECT_EQ(1, section.Axis);
    EXPECT_EQ(0, section.Type);
    EXPECT_EQ(0.0f, section.Area);
    EXPECT_EQ(1, section.SectionOption);
    EXPECT_EQ(1, section.Fabrication);
    EXPECT_EQ(1, section.ShapeFlag);
    EXPECT_EQ(1.5f, section.Factor1);
    EXPECT_EQ(2.5f, section.Factor2);
    // The call writes the same record to both arrays. memcmp compares raw bytes, padding included,
    // so the two must match byte for byte and not just field by field.
    EXPECT_EQ(0, std::memcmp(&section, &model_.InitialSections[1], sizeof section));
}

TEST_F(SectionRecordTest, TheFactorsAreThoseOfTheSettingsWhenTheSectionIsMade)
{
    ASSERT_EQ(1, InitSectionRecord(&kNen, 0, model_.Sections, model_.InitialSections, &model_.Settings));
    // The settings change between the two calls. Section 0 keeps 1.5 and 2.5 because the factors
    // are copied when the record is made, and only section 1 gets 4 and 5.
    model_.Settings.SectionFactor1 = 4.0f;
    model_.Settings.SectionFactor2 = 5.0f;
    ASSERT_EQ(1, InitSectionRecord(&kNen, 1, model_.Sections, model_.InitialSections, &model_.Settings));
    EXPECT_EQ(1.5f, model_.Sections[0].Factor1);
    EXPECT_EQ(2.5f, model_.Sections[0].Factor2);
    EXPECT_EQ(4.0f, model_.Sections[1].Factor1);
    EXPECT_EQ(5.0f, model_.Sections[1].Factor2);
}

TEST_F(SectionRecordTest, AnIndexOutsideTheArrayWritesNothing)
{
    // The indexes just below and just past an array of two.
    for (int16_t index : {int16_t{-1}, int16_t{2}}) {
        EXPECT_EQ(0, InitSectionRecord(&kNen, index, model_.Sections, model_.InitialSections, &model_.Settings));
    }
    // An initialised section has class 3, so 0 shows that neither record was touched.
    EXPECT_EQ(0, model_.Sections[0].Class);
    EXPECT_EQ(0, model_.Sections[1].Class);
}

class MaterialRecordTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, ResizeMaterialArray(1, &model_.Materials)); }

    NLIB_Model model_{};
    NLIB_ModelArrays owner_{model_};
};

TEST_F(MaterialRecordTest, TheNominalGradesStrengthsAtFortyMillimetres)
{
    const struct {
        // The first two columns are the inputs, the others the values expected in the record.
        float fy, E;
        float Fy, Fu, G;
        int16_t gradeClass;
    } cases[] = {
        // G = E / (2 (1 + 0.3)) = 210000 / 2.6 = 80769.23; grade table at t <= 40
        {235.0f, 210000.0f, 235.0f, 360.0f, 80769.23f, 1},
        {275.0f, 210000.0f, 275.0f, 430.0f, 80769.23f, 2},
        // 200000 / 2.6 = 76923.08
        {355.0f, 200000.0f, 355.0f, 510.0f, 76923.08f, 3},
        // not a grade of the table: fy = min(300, 0) = 0, and no grade class
        {300.0f, 210000.0f, 0.0f, 0.0f, 80769.23f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fy);
        // The single record is reused for every row. Resetting the class to 9 keeps one row's
        // result from passing for the next, and shows that the last row really writes 0.
        model_.Materials[0].GradeClass = 9;
        ASSERT_EQ(1, InitMaterialRecord(&kNen, 0, model_.Materials, c.fy, c.E));
        const NLIB_Material& m = model_.Materials[0];
        EXPECT_EQ(c.E, m.E);
        EXPECT_FLOAT_EQ(0.3f, m.Nu);
        EXPECT_FLOAT_EQ(7.85e-5f, m.UnitWeight);
        // Near 80769 neighbouring floats lie about 0.008 apart, so 0.01 allows roughly one
        // rounding step.
        EXPECT_NEAR(c.G, m.G, 0.01f);
        EXPECT_EQ(c.Fy, m.Fy);
        EXPECT_EQ(c.Fu, m.Fu);
        // The nominal strength follows the limited value, not the input: for fy = 300 it is 0 as
        // well.
        EXPECT_EQ(c.Fy, m.FyNominal);
        EXPECT_EQ(c.gradeClass, m.GradeClass);
    }
}

TEST_F(MaterialRecordTest, AnotherCodeVariantIsAHookThatWritesNothing)
{
    const NLIB_Context other{2};
    // A marker that must survive the refused call.
    model_.Materials[0].E = 1.0f;
    EXPECT_EQ(0, InitMaterialRecord(&other, 0, model_.Materials, 235.0f, 210000.0f));
    EXPECT_EQ(1.0f, model_.Materials[0].E);
    // Here the variant is right but index 1 lies past the array of one, which is refused in the
    // same way.
    EXPECT_EQ(0, InitMaterialRecord(&kNen, 1, model_.Materials, 235.0f, 210000.0f));
}

}  // namespace
