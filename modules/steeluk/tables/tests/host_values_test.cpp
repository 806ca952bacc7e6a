// steeluk's value vocabulary, section properties and material items, read through the framework's
// host data access over the reference host's objects of one member and steeluk's own record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/codefw/int_data.h"
#include "host/objects/call_log.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_data.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "host/objects/section_data.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/tables/host_tables.h"

namespace {

using host::ForcesData;
using host::SectionData;
using steeluk::MembDefRecord;

host::SegmentValues Segment(double from, double to, double factor)
{
    host::SegmentValues segment;
    segment.from = from;
    segment.to = to;
    segment.factor = factor;
    return segment;
}

// Moments k * (10, 20, 30, 40, 50) at the start, quarter, middle, three quarters and end.
host::SegmentValues RisingMoments(double k)
{
    host::SegmentValues segment;
    segment.startMoment = 10.0 * k;
    segment.quarterMoment = 20.0 * k;
    segment.midMoment = 30.0 * k;
    segment.threeQuarterMoment = 40.0 * k;
    segment.endMoment = 50.0 * k;
    segment.momentsGiven = true;
    return segment;
}

class SteelukHostValuesTest : public ::testing::Test {
protected:
    SteelukHostValuesTest() { model_->points.resize(1); }

    void Bind()
    {
        host_ = host::CreateMemberHostObjects(model_);
        data_.SetPointData(host_.forces.Get());
        data_.SetSection(host_.section.Get());
        data_.SetMaterial(host_.member.Get());
    }
    MembDefRecord& Record() { return codefw::RecordAs<MembDefRecord>(*data_.Definition()); }

    const host::CallLogging logging_;
    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects host_;
    codefw::INT_Data data_{steeluk::kHostValues, &steeluk::CreateDefinitionRecord};
};

TEST_F(SteelukHostValuesTest, ForcesAreIdsZeroToFour)
{
    // N, My, Mz, Fvy, Fvz in the order of the ids.
    model_->points[0].forces = {
        .axial = 1.0, .shearY = 4.0, .shearZ = 5.0, .torsion = 9.0, .momentY = 2.0, .momentZ = 3.0};
    Bind();
    for (unsigned id = 0; id <= 4; ++id) EXPECT_EQ(data_.GetValue(id), id + 1.0) << id;
    EXPECT_EQ(data_.GetError(), 0);
}

// Moments 10, 20, 30, 40, 50 along a segment: its start 10, end 50, middle 30, smallest 10,
// largest 50, quarter 20, three quarters 40 and end-moment ratio 10 / 50 = 0.2; each subject's
// moments scaled by its own factor, so that a group read from another subject shows.
TEST_F(SteelukHostValuesTest, EachGroupReadsTheMomentsOfItsSubject)
{
    const double scale[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};  // by subject
    for (LONG subject = 1; subject <= 6; ++subject) model_->subjects[subject] = {RisingMoments(scale[subject])};
    Bind();
    const std::vector<double> axisOrder = {10.0, 50.0, 30.0, 10.0, 50.0, 20.0, 40.0};
    const std::vector<double> flangeOrder = {10.0, 30.0, 10.0, 50.0, 50.0, 20.0, 40.0};
    struct Group {
        unsigned firstId;
        LONG subject;
        const std::vector<double>* order;
    };
    const Group groups[] = {{5, 1, &axisOrder},  {13, 5, &axisOrder},   {21, 2, &axisOrder},
                            {29, 6, &axisOrder}, {37, 3, &flangeOrder}, {45, 4, &flangeOrder}};
    for (const Group& g : groups) {
        for (unsigned k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(data_.GetValue(g.firstId + k), (*g.order)[k] * scale[g.subject]) << g.firstId + k;
        EXPECT_DOUBLE_EQ(data_.GetValue(g.firstId + 7), 0.2) << g.firstId + 7;
    }
    EXPECT_EQ(data_.GetError(), 0);
}

// Segment 0.25..0.75 of each subject: half of SystemLengthY 8 m (4), of SystemLengthZ 5 m (2.5),
// and of the 6 m member for the flanges (3).
TEST_F(SteelukHostValuesTest, SegmentLengthsSpanTheSystemLengthsAndTheMember)
{
    for (LONG subject = 1; subject <= 4; ++subject) model_->subjects[subject] = {Segment(0.25, 0.75, -1.0)};
    model_->points[0].position = 0.5;
    Bind();
    Record().SystemLengthY = 8.0;
    Record().SystemLengthZ = 5.0;
    Record().SystemLength3 = 99.0;  // not the flanges' length: they span the member
    data_.SetMemberLength(6.0);
    EXPECT_DOUBLE_EQ(data_.GetValue(53), 4.0);
    EXPECT_DOUBLE_EQ(data_.GetValue(54), 2.5);
    EXPECT_DOUBLE_EQ(data_.GetValue(55), 3.0);
    EXPECT_DOUBLE_EQ(data_.GetValue(56), 3.0);
    EXPECT_EQ(data_.GetError(), 0);
}

// The host's factor when above 0, else the definition's: CoefY, CoefZ, UppFlangeCoef, LowFlangeCoef.
TEST_F(SteelukHostValuesTest, FactorsAreTheHostsAboveZeroElseTheDefinitions)
{
    model_->subjects[1] = {Segment(0.0, 1.0, 0.0)};
    model_->subjects[2] = {Segment(0.0, 1.0, 0.85)};
    model_->subjects[3] = {Segment(0.0, 1.0, -1.0)};
    model_->subjects[4] = {Segment(0.0, 1.0, 1.4)};
    Bind();
    Record().params.CoefY = 0.7;
    Record().params.CoefZ = 2.0;
    Record().params.UppFlangeCoef = 1.2;
    Record().params.LowFlangeCoef = 0.9;
    EXPECT_EQ(data_.GetValue(57), 0.7);
    EXPECT_EQ(data_.GetValue(58), 0.85);
    EXPECT_EQ(data_.GetValue(59), 1.2);
    EXPECT_EQ(data_.GetValue(60), 1.4);
    EXPECT_EQ(data_.GetError(), 0);
}

// A failed segment call: a length is 0.0, a factor 1.0 (no axis is switched off by it); both
// leave the error that makes the point not checkable.
TEST_F(SteelukHostValuesTest, AFailedSegmentCallIsAnError)
{
    Bind();
    Record().SystemLengthY = 8.0;
    Record().params.CoefY = 0.7;
    host_.forces->Log().FailCall(ForcesData::SlotGetSegment, 0, E_FAIL);
    for (unsigned id = 53; id <= 56; ++id) {
        data_.Clear();
        EXPECT_EQ(data_.GetValue(id), 0.0) << id;
        EXPECT_EQ(data_.GetError(), 1) << id;
    }
    for (unsigned id = 57; id <= 60; ++id) {
        data_.Clear();
        EXPECT_EQ(data_.GetValue(id), 1.0) << id;
        EXPECT_EQ(data_.GetError(), 1) << id;
    }
}

TEST_F(SteelukHostValuesTest, AnIdBeyondTheVocabularyIsZeroWithoutACall)
{
    Bind();
    EXPECT_EQ(std::size(steeluk::kValueQueries), 61u);
    EXPECT_EQ(data_.GetValue(61), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
    EXPECT_TRUE(host_.forces->Log().Calls().empty());
}

// Property ids 2..5 -> 1..4, 6 -> 8, 7..9 -> 5..7, 10..15 -> 9..14, 16 -> 18, 17 -> 19, 18 -> 16,
// 19 -> 17, 20..27 themselves; any other id has none (0: no call).
TEST_F(SteelukHostValuesTest, SectionPropertyIdsMapToHostCodes)
{
    const struct {
        int id;
        LONG code;
    } cases[] = {{2, 1},   {5, 4},   {6, 8},   {7, 5},   {9, 7},   {10, 9},  {15, 14}, {16, 18}, {17, 19},
                 {18, 16}, {19, 17}, {20, 20}, {27, 27}, {1, 0},   {28, 0},  {30, 0},  {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(steeluk::kHostValues.sectionProperties.CodeOf(c.id), c.code) << c.id;
}

// A constant section (kind 0) is asked in view 1; a variable one in view 3 with the flag, 2
// without. An id outside 2..27 is 0.0 without a call or an error.
TEST_F(SteelukHostValuesTest, SectionQueryKindsFollowTheSectionKind)
{
    model_->section.properties[1][8] = 1.0e-3;
    model_->section.properties[2][8] = 2.0e-3;
    model_->section.properties[3][8] = 3.0e-3;
    Bind();
    EXPECT_EQ(data_.GetSectionValue(6, 0, 0), 1.0e-3);
    EXPECT_EQ(data_.GetSectionValue(6, 1, 0), 1.0e-3);
    EXPECT_EQ(data_.GetSectionValue(30, 0, 0), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
    model_->section.kind = 1;
    Bind();
    EXPECT_EQ(data_.GetSectionValue(6, 0, 0), 2.0e-3);
    EXPECT_EQ(data_.GetSectionValue(6, 1, 0), 3.0e-3);
    EXPECT_EQ(host_.section->Log().ArgsOf(SectionData::SlotGetProperty), (std::vector<std::string>{"2, 8", "3, 8"}));
    EXPECT_EQ(data_.GetError(), 0);
}

// Items 1..4 are host reals 2 (E), 4 (yield strength), 7 and 3; item 5 is not asked.
TEST_F(SteelukHostValuesTest, MaterialItemsOneToFour)
{
    model_->material.reals = {{2, 2.05e11}, {4, 2.75e8}, {7, 4.1e8}, {3, 7850.0}, {5, 9.0}};
    Bind();
    EXPECT_EQ(data_.GetMaterialValue(1), 2.05e11);
    EXPECT_EQ(data_.GetMaterialValue(2), 2.75e8);
    EXPECT_EQ(data_.GetMaterialValue(3), 4.1e8);
    EXPECT_EQ(data_.GetMaterialValue(4), 7850.0);
    EXPECT_EQ(data_.GetMaterialValue(5), 0.0);
    EXPECT_EQ(data_.GetMaterialValue(0), 0.0);
    EXPECT_EQ(host_.member->Log().CountOf(host::MemberData::SlotGetMaterialReal), 4);
    EXPECT_EQ(data_.GetError(), 0);
}

}  // namespace
