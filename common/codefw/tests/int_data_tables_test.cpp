// The host data access asks what the module's tables say: a small made-up table, not a
// module's, with its own ids, arguments, failure values and maps.
#include <gtest/gtest.h>

#include <vector>

#include "common/codefw/int_data.h"
#include "common/codefw/not_checkable.h"
#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "host/objects/call_log.h"

namespace {

using codefw::INT_Data;
using host::Call;
using namespace codefw::value_queries;

constexpr codefw::ValueQuery kValues[] = {
    One(&F::GetAxisStartMoment, 2),
    Factor(4, -7.0),
    {.kind = K::Plain, .plain = &F::GetShearForceZ, .failureValue = 5.5},
};
constexpr LONG kPropertyCodes[] = {30, 0, 12};
constexpr codefw::MaterialQuery kMaterial[] = {{true, 3}, {false, 19}};
constexpr codefw::HostValueTables kTables{
    .values = kValues,
    .sectionProperties = {.firstId = 5, .codes = kPropertyCodes},
    .materialItems = {.firstItem = 2, .queries = kMaterial},
};

class IntDataTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto model = inttest::OnePointAt(0.5);
        model->points[0].forces.shearZ = 4.0e3;
        model->subjects[2] = {inttest::Segment(0.0, 1.0)};
        model->subjects[2][0].startMoment = 0.25;  // the end moment Ma about z
        model->subjects[2][0].momentsGiven = true;
        model->subjects[4] = {inttest::Segment(0.0, 1.0, 0.6)};
        for (LONG code : {12, 30}) model->section.properties[1][code] = 100.0 + code;
        model->material.reals[19] = 2.0e11;
        model->material.integers = {{3, 9}};
        host_ = inttest::HostOver(model);
        data_.SetPointData(host_.forces.Get());
        data_.SetSection(host_.section.Get());
        data_.SetMaterial(host_.member.Get());
    }

    const host::CallLogging logging_;
    host::MemberHostObjects host_;
    INT_Data data_{kTables, &variantmodule::CreateVariantRecord};
};

// A system length the record still holds relative (-f) gives the segment f times the member
// length, as an absolute one gives its own; with no member length it is no length, and the error
// flag says so.
TEST(IntDataRelativeLength, ASegmentOfARelativeSystemLengthIsAbsolute)
{
    constexpr codefw::ValueQuery values[] = {Length(1, -3.0), Length(2, -3.0), Length(3, -3.0)};
    const codefw::HostValueTables tables{.values = values, .sectionProperties = {}, .materialItems = {}};
    auto model = inttest::OnePointAt(0.5);
    model->subjects[1] = {inttest::Segment(0.25, 0.75)};
    model->subjects[2] = {inttest::Segment(0.0, 0.5)};
    model->subjects[3] = {inttest::Segment(0.5, 1.0)};
    const host::MemberHostObjects host = inttest::HostOver(model);
    INT_Data data{tables, &variantmodule::CreateVariantRecord};
    data.SetPointData(host.forces.Get());
    *data.DefinitionParts().lengths[0] = -0.5;
    *data.DefinitionParts().lengths[1] = 4.0;
    data.SetMemberLength(6.0);
    EXPECT_DOUBLE_EQ(data.GetValue(0), 1.5);  // (0.75 - 0.25) x 0.5 x 6 m
    EXPECT_DOUBLE_EQ(data.GetValue(1), 2.0);  // (0.5 - 0) x 4 m
    EXPECT_DOUBLE_EQ(data.GetValue(2), 3.0);  // the flange over the member: 0.5 x 6 m
    EXPECT_EQ(data.GetError(), 0);
    for (double none : {0.0, 1e-12}) {
        data.Clear();
        data.SetMemberLength(none);
        data.GetValue(0);
        EXPECT_NE(data.GetError(), 0) << none;
        EXPECT_EQ(data.GetErrorKind(), codefw::kErrRelativeLength) << none;
    }
}

TEST_F(IntDataTablesTest, ValuesAreTheTablesQueries)
{
    EXPECT_EQ(data_.GetValue(0), 0.25);
    EXPECT_EQ(data_.GetValue(1), 0.6);
    EXPECT_EQ(data_.GetValue(2), 4.0e3);
    EXPECT_EQ(host_.forces->Log().Calls(), (std::vector<Call>{{20, "2"}, {30, "4"}, {9, ""}}));
    host_.forces->Log().Clear();
    EXPECT_EQ(data_.GetValue(3), 0.0);  // past the table: no call
    EXPECT_TRUE(host_.forces->Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
    EXPECT_TRUE(data_.IsSegmentValue(1));
    EXPECT_FALSE(data_.IsSegmentValue(0));
    EXPECT_FALSE(data_.IsSegmentValue(3));
}

TEST_F(IntDataTablesTest, AFailedCallGivesTheEntrysFailureValue)
{
    const struct {
        unsigned id;
        int slot;
        double value;
    } cases[] = {{0, 20, 0.0}, {1, 30, -7.0}, {2, 9, 5.5}};
    for (const auto& c : cases) {
        data_.Clear();
        host_.forces->Log().FailCall(c.slot, 0, E_FAIL);
        EXPECT_EQ(data_.GetValue(c.id), c.value) << c.id;
        EXPECT_EQ(data_.GetError(), 1) << c.id;
    }
}

TEST_F(IntDataTablesTest, SectionPropertiesAndMaterialItemsAreTheMaps)
{
    EXPECT_EQ(data_.GetSectionValue(5, 0, 0), 130.0);
    EXPECT_EQ(data_.GetSectionValue(7, 0, 0), 112.0);
    EXPECT_EQ(host_.section->Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, 30"}, {11, ""}, {14, "1, 12"}}));
    host_.section->Log().Clear();
    for (int id : {4, 6, 8}) EXPECT_EQ(data_.GetSectionValue(id, 0, 0), 0.0) << id;  // none or code 0
    EXPECT_TRUE(host_.section->Log().Calls().empty());

    EXPECT_EQ(data_.GetMaterialValue(2), 9.0);
    EXPECT_EQ(data_.GetMaterialValue(3), 2.0e11);
    EXPECT_EQ(host_.member->Log().Calls(), (std::vector<Call>{{15, "3"}, {13, "19"}}));
    host_.member->Log().Clear();
    for (int item : {1, 4}) EXPECT_EQ(data_.GetMaterialValue(item), 0.0) << item;
    EXPECT_TRUE(host_.member->Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
}

}  // namespace

namespace {

// A table of the point's own values: its place along the member and an integer of the point.
constexpr codefw::ValueQuery kPointValues[] = {PointPlace(), PointItem(8)};
constexpr codefw::HostValueTables kPointTables{.values = kPointValues, .sectionProperties = {}, .materialItems = {}};

class IntDataPointValuesTest : public ::testing::Test {
protected:
    // Four points without a host position, the second current; point item 8 is 4.
    void SetUp() override
    {
        auto model = inttest::OnePointAt(-1.0);
        model->points.resize(4, model->points.front());
        model->pointInfo[8] = 4;
        host_ = inttest::HostOver(model);
        ASSERT_TRUE(host_.forces->SelectPoint(1));
        data_.SetPointData(host_.forces.Get());
    }

    const host::CallLogging logging_;
    host::MemberHostObjects host_;
    INT_Data data_{kPointTables, &variantmodule::CreateVariantRecord};
};

// Without a host position the point stands at (index - 1) / (count - 1) = (2 - 1) / (4 - 1); the
// integer is the point's item, as a double. Neither is a segment value.
TEST_F(IntDataPointValuesTest, ThePlaceAmongThePointsAndAnItemOfThePoint)
{
    EXPECT_DOUBLE_EQ(data_.GetValue(0), 1.0 / 3.0);
    EXPECT_EQ(data_.GetValue(1), 4.0);
    EXPECT_EQ(host_.forces->Log().Calls(), (std::vector<Call>{{15, ""}, {17, "6"}, {17, "7"}, {17, "8"}}));
    EXPECT_FALSE(data_.IsSegmentValue(0));
    EXPECT_EQ(data_.GetError(), 0);
}

// A failed read of either gives the entry's failure value (0) and sets the flag with the id.
TEST_F(IntDataPointValuesTest, AFailedReadIsTheValuesFailure)
{
    host_.forces->Log().FailCall(17, 0, E_FAIL);
    EXPECT_EQ(data_.GetValue(1), 0.0);
    EXPECT_EQ(data_.GetErrorId(), 1);
    data_.Clear();
    EXPECT_EQ(data_.GetValue(0), 0.0);
    EXPECT_EQ(data_.GetErrorId(), 0);
    EXPECT_EQ(data_.FailedReadReason(), codefw::kReasonUnreadForces);
}

}  // namespace
