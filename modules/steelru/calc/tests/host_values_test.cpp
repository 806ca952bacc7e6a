// The SNiP value vocabulary, section properties and material items as the checks read them.
#include <gtest/gtest.h>

#include "host/objects/forces_data.h"
#include "host/objects/member_data.h"
#include "host/objects/section_data.h"
#include "modules/steelru/calc/tests/snip_driver_fixture.h"

namespace {

using host::SectionData;

// Reads forces, lengths, factors, section properties and material items through access_ and
// compares them with what the fake host was given, what it was asked and the driver's error state.
// A bound test fills model_ first, then calls Bind(), and only after that changes the definition
// or the member length. The call logs in host_ tell a value the host was never asked for from one
// it answered with zero, and GetError() tells a missing value from a failed one.
host::SegmentValues Segment(double from, double to, double factor)
{
    host::SegmentValues segment;
    segment.from = from;
    segment.to = to;
    segment.factor = factor;
    return segment;
}

class SnipHostValuesTest : public steelru::testing::SnipDriverTest {};

TEST_F(SnipHostValuesTest, ForcesAreIdsZeroToFour)
{
    // The designated initialisers follow the struct's order, so the numbers look shuffled: axial,
    // momentY, momentZ, shearY and shearZ are 1 to 5, which is id + 1 for ids 0 to 4. Torsion is 9
    // so that it would show up if one of these ids read it.
    model_->points[0].forces = {.axial = 1.0, .shearY = 4.0, .shearZ = 5.0, .torsion = 9.0, .momentY = 2.0, .momentZ = 3.0};
    Bind();
    for (int id = 0; id <= 4; ++id) EXPECT_EQ(access_->Value(id), id + 1.0) << id;
    EXPECT_EQ(driver_->GetError(), 0);
}

// At mid-length: segment 0.2..0.7 of buckling about y with the record's y length 6 m,
// 0.5 * 6 = 3 m; the upper flange's segment 0.25..0.75 of a 4 m member, 2 m.
TEST_F(SnipHostValuesTest, SegmentLengthsSpanTheirSubjectsLength)
{
    model_->points[0].position = 0.5;
    model_->subjects[1] = {Segment(0.2, 0.7, 0.0)};
    model_->subjects[3] = {Segment(0.25, 0.75, 0.0)};
    Bind();
    *driver_->DefinitionParts().lengths[0] = 6.0;
    // The two lengths differ so that a mix-up shows: id 29 over the member's 4 m would give 2, and
    // id 31 over the record's 6 m would give 3.
    driver_->SetMemberLength(4.0);
    EXPECT_DOUBLE_EQ(access_->Value(29), 3.0);
    EXPECT_DOUBLE_EQ(access_->Value(31), 2.0);
    EXPECT_EQ(driver_->GetError(), 0);
}

// The host's factor when above 0, else the definition's: CoefY for 33, LowFlangeCoef for 36.
TEST_F(SnipHostValuesTest, ASegmentFactorOfZeroGivesTheDefinitionsFactor)
{
    model_->subjects[1] = {Segment(0.0, 1.0, 0.0)};
    model_->subjects[2] = {Segment(0.0, 1.0, 1.3)};
    // A negative factor counts as not given, just like 0, so id 36 takes the definition's 1.25.
    model_->subjects[4] = {Segment(0.0, 1.0, -1.0)};
    Bind();
    *driver_->DefinitionParts().lengthFactors[0] = 0.85;
    *driver_->DefinitionParts().lengthFactors[1] = 0.7;
    *driver_->DefinitionParts().lengthFactors[3] = 1.25;
    EXPECT_EQ(access_->Value(33), 0.85);
    // The definition holds 0.7 for this axis, but the host's 1.3 is above 0 and wins.
    EXPECT_EQ(access_->Value(34), 1.3);
    EXPECT_EQ(access_->Value(36), 1.25);
    EXPECT_EQ(driver_->GetError(), 0);
}

TEST_F(SnipHostValuesTest, AnIdBeyondTheVocabularyIsZeroWithoutACall)
{
    Bind();
    // Id 36 is the last one, so 37 and -1 lie just outside the range on either side. An unknown id
    // is no error, unlike a failed call.
    EXPECT_EQ(access_->Value(37), 0.0);
    EXPECT_EQ(access_->Value(-1), 0.0);
    EXPECT_EQ(driver_->GetError(), 0);
    EXPECT_TRUE(host_.forces->Log().Calls().empty());
}

TEST_F(SnipHostValuesTest, AFailedValueCallIsZeroAndAnError)
{
    // The model holds a real force here, so the 0 read below comes from the failed call and not
    // from an empty model.
    model_->points[0].forces.axial = 5.0;
    Bind();
    host_.forces->Log().FailCall(host::ForcesData::SlotGetAxialForce, 0, E_FAIL);
    EXPECT_EQ(access_->Value(0), 0.0);
    EXPECT_EQ(driver_->GetError(), 1);
}

// Property codes: 2..5 -> 1..4, 6 -> 8, 16 -> 18, 19 -> 17, 27 unchanged, 28..31, 34, 35 none,
// 32, 33 and ids outside 2..35 unchanged.
TEST_F(SnipHostValuesTest, SectionPropertyIdsMapToHostCodes)
{
    // The code -1000 marks a property the host does not have. No single offset fits: 7 goes to 5
    // but 10 goes to 9, and 16, 17, 18, 19 go to 18, 19, 16, 17, so the two pairs change places.
    const struct {
        int id;
        LONG code;
    } cases[] = {{2, 1}, {5, 4}, {6, 8}, {7, 5}, {10, 9}, {15, 14}, {16, 18}, {17, 19}, {18, 16}, {19, 17},
                 {27, 27}, {28, -1000}, {31, -1000}, {32, 32}, {33, 33}, {34, -1000}, {35, -1000}, {1, 1}, {40, 40}};
    for (const auto& c : cases) EXPECT_EQ(steelru::kHostValues.sectionProperties.CodeOf(c.id), c.code) << c.id;
}

TEST_F(SnipHostValuesTest, AxisValuesAskViewSixForYAndSevenForZ)
{
    model_->section.properties[6][21] = 8.0e-5;
    model_->section.properties[7][21] = 2.0e-5;
    model_->section.properties[7][1] = 0.3;
    Bind();
    EXPECT_EQ(access_->SectionAxisValue(21, 0), 8.0e-5);
    EXPECT_EQ(access_->SectionAxisValue(21, 1), 2.0e-5);
    EXPECT_EQ(access_->SectionAxisValue(2, 1), 0.3);  // id 2 is host code 1
    // Each logged call is the view, then the host code. The last entry shows that the id is
    // translated before the call: id 2 was asked and code 1 went out.
    EXPECT_EQ(host_.section->Log().ArgsOf(SectionData::SlotGetProperty),
              (std::vector<std::string>{"6, 21", "7, 21", "7, 1"}));
    EXPECT_EQ(driver_->GetError(), 0);
}

TEST_F(SnipHostValuesTest, PropertiesTheHostHasNotAreZeroWithoutACall)
{
    model_->section.properties[1][36] = 5.0;
    Bind();
    // These are the ids that map to -1000. They must be stopped before the call, and a property
    // the host lacks leaves the error clear.
    for (int id : {28, 29, 30, 31, 34, 35}) {
        EXPECT_EQ(access_->SectionAxisValue(id, 0), 0.0) << id;
        EXPECT_EQ(access_->SectionValue(id, 0), 0.0) << id;
    }
    EXPECT_EQ(host_.section->Log().CountOf(SectionData::SlotGetProperty), 0);
    EXPECT_EQ(driver_->GetError(), 0);
}

TEST_F(SnipHostValuesTest, AFailedAxisValueOrAnotherAxisIsAnError)
{
    Bind();
    // Axis 2 is neither y nor z. It is refused before the host is called, yet it sets the error,
    // unlike a property the host does not have.
    EXPECT_EQ(access_->SectionAxisValue(21, 2), 0.0);
    EXPECT_EQ(driver_->GetError(), 1);
    EXPECT_EQ(host_.section->Log().CountOf(SectionData::SlotGetProperty), 0);
    driver_->Clear();
    host_.section->Log().FailCall(SectionData::SlotGetProperty, 0, E_FAIL);
    EXPECT_EQ(access_->SectionAxisValue(21, 0), 0.0);
    EXPECT_EQ(driver_->GetError(), 1);
}

// Items 1, 3 and 4 are host reals 2 (E), 4 (yield) and 7 (ultimate strength); item 2 and items
// outside 1..4 are not asked.
TEST_F(SnipHostValuesTest, MaterialItemsOneThreeAndFour)
{
    // Real 11 belongs to no item. Real 2 is E, which item 1 reads; item 2 must still give 0, which
    // shows that item numbers are not passed on as host numbers.
    model_->material.reals = {{2, 2.06e11}, {4, 2.45e8}, {7, 3.7e8}, {11, 9.0}};
    Bind();
    EXPECT_EQ(access_->MaterialValue(1), 2.06e11);
    EXPECT_EQ(access_->MaterialValue(3), 2.45e8);
    EXPECT_EQ(access_->MaterialValue(4), 3.7e8);
    EXPECT_EQ(host_.member->Log().CountOf(host::MemberData::SlotGetMaterialReal), 3);
    EXPECT_EQ(access_->MaterialValue(2), 0.0);
    EXPECT_EQ(access_->MaterialValue(5), 0.0);
    EXPECT_EQ(host_.member->Log().CountOf(host::MemberData::SlotGetMaterialReal), 3);
    EXPECT_EQ(driver_->GetError(), 0);
}

}  // namespace
