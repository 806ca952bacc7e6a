#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/codefw/int_data.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/foreign_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/tests/test_host_values.h"
#include "host/objects/call_log.h"

namespace {

using codefw::INT_Data;
using host::Call;
using host::ForcesData;

// A record with stiffeners and point lists, and nothing else.
struct Stiffened {
    LONG relative = 0;
    std::vector<double> positions;
    modulecore::PointLists points{};
    bool operator==(const Stiffened&) const = default;
};

codefw::RecordParts StiffenedParts(Stiffened& r)
{
    return {.pointLists = &r.points, .stiffenersRelative = &r.relative, .stiffenerPositions = &r.positions};
}

std::unique_ptr<codefw::DefinitionRecord> CreateStiffened()
{
    return std::make_unique<codefw::ModuleRecord<Stiffened>>(
        codefwtest::PartsOnlyDescription<Stiffened, &StiffenedParts>());
}

Stiffened& RecordOf(INT_Data& data) { return codefw::RecordAs<Stiffened>(*data.Definition()); }

struct StretchCase {
    double x;                        // the point's relative position
    std::vector<double> stiffeners;  // m, or relative
    LONG relative;
    double length;                   // member length, m
    double stretch;                  // expected, m
};

double StretchOf(const StretchCase& c)
{
    const host::MemberHostObjects host = inttest::HostOver(inttest::OnePointAt(c.x));
    INT_Data data(codefwtest::kTestHostValues, &CreateStiffened);
    data.SetPointData(host.forces.Get());
    data.SetMemberLength(c.length);
    RecordOf(data).positions = c.stiffeners;
    RecordOf(data).relative = c.relative;
    return data.GetSegmentLength();
}

TEST(IntDataSegmentTest, TheStretchBetweenStiffenersThatHoldsThePoint)
{
    const StretchCase cases[] = {
        // stiffeners at 2 and 4 m of 6 m: every stretch is 2 m
        {0.5, {2.0, 4.0}, 0, 6.0, 2.0},
        {0.1, {2.0, 4.0}, 0, 6.0, 2.0},
        {0.9, {2.0, 4.0}, 0, 6.0, 2.0},
        // a point on a stiffener belongs to the stretch before it: (1/3 - 0) * 6
        {1.0 / 3.0, {2.0, 4.0}, 0, 6.0, 2.0},
        // stiffeners on the supports bound nothing: 0 and 6 of 6 m leave the one at 1.5 m
        {0.5, {0.0, 1.5, 6.0}, 0, 6.0, 4.5},
        {0.2, {0.0, 1.5, 6.0}, 0, 6.0, 1.5},
        // relative positions: 0.25 of 8 m, the point beyond it: (1 - 0.25) * 8
        {0.5, {0.25}, 1, 8.0, 6.0},
        // no stiffeners: the whole member
        {0.3, {}, 0, 7.0, 7.0},
        // absolute positions on a member without length: no stiffener can stand there
        {0.3, {1.0}, 0, 0.0, 0.0},
    };
    for (const StretchCase& c : cases) EXPECT_DOUBLE_EQ(StretchOf(c), c.stretch) << c.x << " " << c.length;
}

TEST(IntDataSegmentTest, WithoutAPositionThePointIsPlacedByItsIndex)
{
    const host::CallLogging logging;
    // Five points without positions: the third stands at (3 - 1) / (5 - 1) = 0.5, beyond the
    // stiffener at 1.5 m of 6 m, so its stretch is 6 - 1.5 = 4.5 m.
    auto model = inttest::OnePointAt(-1.0);
    model->points.resize(5, model->points[0]);
    const host::MemberHostObjects host = inttest::HostOver(model);
    host.forces->SelectPoint(2);
    INT_Data data(codefwtest::kTestHostValues, &CreateStiffened);
    data.SetPointData(host.forces.Get());
    data.SetMemberLength(6.0);
    RecordOf(data).positions = {1.5};
    EXPECT_DOUBLE_EQ(data.GetSegmentLength(), 4.5);
    EXPECT_EQ(host.forces->Log().Calls(), (std::vector<Call>{{15, ""}, {17, "6"}, {17, "7"}}));

    // A single point has no spacing: it stands at the start, in the first 1.5 m.
    const host::MemberHostObjects single = inttest::HostOver(inttest::OnePointAt(-1.0));
    data.SetPointData(single.forces.Get());
    EXPECT_DOUBLE_EQ(data.GetSegmentLength(), 1.5);
    EXPECT_EQ(data.GetError(), 0);
}

TEST(IntDataSegmentTest, AHostThatCannotPlaceThePointGivesTheMemberLength)
{
    for (int slot : {int(ForcesData::SlotGetPointPosition), int(ForcesData::SlotGetPointInfo)}) {
        const host::MemberHostObjects host = inttest::HostOver(inttest::OnePointAt(-1.0));
        host.forces->Log().FailCall(slot, 0, E_FAIL);
        INT_Data data(codefwtest::kTestHostValues, &CreateStiffened);
        data.SetPointData(host.forces.Get());
        data.SetMemberLength(6.0);
        RecordOf(data).positions = {1.5};
        EXPECT_EQ(data.GetSegmentLength(), 6.0) << slot;
        EXPECT_EQ(data.GetError(), 1) << slot;
    }
    INT_Data unbound(codefwtest::kTestHostValues, &CreateStiffened);
    unbound.SetMemberLength(6.0);
    EXPECT_EQ(unbound.GetSegmentLength(), 0.0);
    EXPECT_EQ(unbound.GetError(), 0);
}

TEST(IntDataSegmentTest, ARecordWithoutStiffenersOrWithoutRecordIsOneStretch)
{
    // The variant record keeps no stiffeners; a module without a record keeps nothing at all.
    const host::MemberHostObjects host = inttest::HostOver(inttest::OnePointAt(0.5));
    for (codefw::CreateDefinitionRecordFn create : {&variantmodule::CreateVariantRecord, codefw::CreateDefinitionRecordFn{}}) {
        INT_Data data(codefwtest::kTestHostValues, create);
        data.SetPointData(host.forces.Get());
        data.SetMemberLength(6.0);
        EXPECT_EQ(data.GetSegmentLength(), 6.0);
        EXPECT_EQ(data.GetPointListCount(1), 0);
    }
}

TEST(IntDataSegmentTest, PointListCountsOfTheRecord)
{
    INT_Data data(codefwtest::kTestHostValues, &CreateStiffened);
    RecordOf(data).points[0] = {{0.25, 1.0}, {0.5, 0.8}, {-1.0, 0.7}};
    RecordOf(data).points[2] = {{-1.0, 0.7}};
    const struct {
        int list;
        SHORT count;
    } cases[] = {{1, 2}, {2, 0}, {3, 0}, {4, 0}, {0, 0}, {5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(data.GetPointListCount(c.list), c.count) << c.list;
        EXPECT_EQ(data.IsPointListValid(c.list), 0) << c.list;
    }
}

}  // namespace
