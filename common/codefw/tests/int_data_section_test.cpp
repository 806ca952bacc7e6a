#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/int_data.h"
#include "common/codefw/tests/int_test_host.h"
#include "host/objects/call_log.h"

namespace {

using codefw::INT_Data;
using host::Call;
using host::MemberData;
using host::SectionData;

class IntDataSectionTest : public ::testing::Test {
protected:
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    // Every property of a view is 1000 times the mode plus the host code.
    void Bind(LONG shapeIndex, LONG kind)
    {
        model_->section.shapeIndex = shapeIndex;
        model_->section.kind = kind;
        for (LONG mode = 1; mode <= 7; ++mode)
            for (LONG code = 1; code <= 39; ++code) model_->section.properties[mode][code] = 1000.0 * mode + code;
        model_->material.name = "SN400B";
        for (LONG code = 1; code <= 19; ++code) model_->material.reals[code] = 1000.0 + code;
        model_->material.integers = {{1, 7}, {3, 9}};
        host_ = inttest::HostOver(model_);
        data_.SetSection(host_.section.Get());
        data_.SetMaterial(host_.member.Get());
    }
    SectionData& Section() { return *host_.section.Get(); }
    MemberData& Member() { return *host_.member.Get(); }

    std::shared_ptr<host::MemberModel> model_ = inttest::OnePointAt(0.0);
    host::MemberHostObjects host_;
    INT_Data data_;
};

TEST_F(IntDataSectionTest, HostShapeIndexesMapToShapeCodes)
{
    const struct {
        LONG index;
        SHORT code;
    } cases[] = {{1, 1},   {42, 42}, {43, 44}, {50, 51}, {51, 55}, {52, 52}, {54, 54},  {55, 0},  {56, 56},
                 {57, 58}, {59, 60}, {60, 57}, {61, 43}, {62, 61}, {103, 102}, {104, -1}, {0, -1},  {-3, -1}};
    for (const auto& c : cases) {
        Bind(c.index, 0);
        EXPECT_EQ(data_.GetSectionShape(), c.code) << c.index;
    }
    EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{7, ""}}));
    EXPECT_EQ(data_.GetError(), 0);
    Section().Log().FailCall(SectionData::SlotGetShapeIndex, 0, E_FAIL);
    EXPECT_EQ(data_.GetSectionShape(), 0);
    EXPECT_EQ(data_.GetError(), 1);
}

TEST_F(IntDataSectionTest, PropertyIdsMapToHostCodes)
{
    Bind(10, 0);
    const struct {
        int id;
        LONG code;
    } cases[] = {{2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 8},   {7, 5},   {8, 6},   {9, 7},   {10, 9},
                 {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 18}, {17, 19}, {18, 16}, {19, 17},
                 {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 36},
                 {29, 37}, {30, 38}, {31, 39}, {32, 32}, {33, 33}, {34, 34}, {35, 35}};
    for (const auto& c : cases) {
        Section().Log().Clear();
        EXPECT_EQ(data_.GetSectionValue(c.id, 0, 0), 1000.0 + c.code) << c.id;
        EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, " + std::to_string(c.code)}})) << c.id;
    }
    Section().Log().Clear();
    for (int id : {1, 36, 0, -1}) EXPECT_EQ(data_.GetSectionValue(id, 0, 0), 0.0) << id;
    EXPECT_TRUE(Section().Log().Calls().empty());
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataSectionTest, AVariableSectionIsAskedForTheViewTheFlagsChoose)
{
    const struct {
        LONG kind;
        int flag1, flag2;
        double value;  // A (host code 23) of the view
    } cases[] = {{0, 1, 1, 1023}, {1, 0, 0, 2023}, {1, 1, 0, 3023}, {1, 0, 1, 4023}, {2, 5, 7, 5023}};
    for (const auto& c : cases) {
        Bind(10, c.kind);
        EXPECT_EQ(data_.GetSectionValue(23, c.flag1, c.flag2), c.value) << c.kind << c.flag1 << c.flag2;
    }
}

TEST_F(IntDataSectionTest, FailuresOfKindAndProperty)
{
    Bind(10, 1);
    Section().Log().FailCall(SectionData::SlotGetSectionKind, 1, E_FAIL);
    EXPECT_EQ(data_.GetSectionValue(21, 0, 0), 0.0);
    EXPECT_EQ(data_.GetError(), 1);
    EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}}));
    data_.Clear();
    Section().Log().FailCall(SectionData::SlotGetProperty, 1, E_FAIL);
    EXPECT_EQ(data_.GetSectionValue(21, 0, 0), 0.0);
    EXPECT_EQ(data_.GetError(), 1);
    data_.Clear();
    Section().Log().FailCall(SectionData::SlotGetSectionKind, 0, E_FAIL);
    EXPECT_EQ(data_.GetSectionKind(), 0);  // the kind alone sets no error
    EXPECT_EQ(data_.GetError(), 0);
}

// The checks of a point ask through the cached accessor: a constant section once per property
// while the same object stays bound.
TEST_F(IntDataSectionTest, AConstantSectionIsAskedOncePerPropertyWhileItStaysBound)
{
    Bind(10, 0);
    EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0);
    EXPECT_EQ(data_.GetSectionValueCached(23, 1, 0), 1023.0);
    EXPECT_EQ(data_.GetSectionValueCached(21, 0, 0), 1021.0);
    EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0);
    EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, 23"}, {14, "1, 21"}}));

    // Bound again, even the same object: asked afresh.
    const struct {
        const char* what;
        bool sameObject;
    } rebinds[] = {{"the same section", true}, {"another section", false}};
    for (const auto& rebind : rebinds) {
        if (rebind.sameObject) {
            data_.SetSection(host_.section.Get());
        } else {
            model_->section.properties[1][23] = 7.5;
            host_ = inttest::HostOver(model_);
            data_.SetSection(host_.section.Get());
        }
        Section().Log().Clear();
        EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), rebind.sameObject ? 1023.0 : 7.5) << rebind.what;
        EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), rebind.sameObject ? 1023.0 : 7.5) << rebind.what;
        EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, 23"}})) << rebind.what;
    }
    data_.ReleaseHostData();
    EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataSectionTest, AVariableSectionIsAskedAtEveryCall)
{
    Bind(10, 1);
    for (int round = 0; round < 3; ++round) {
        Section().Log().Clear();
        EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 2023.0) << round;
        EXPECT_EQ(data_.GetSectionValueCached(23, 1, 1), 5023.0) << round;
        EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "2, 23"}, {11, ""}, {14, "5, 23"}}))
            << round;
    }
}

// A failed call sets the flag and answers 0 as the uncached accessor does, and forgets what was
// kept: the next call asks the host again.
TEST_F(IntDataSectionTest, AFailedCallOfTheCachedAccessorForgetsTheSection)
{
    const struct {
        const char* what;
        int slot;
        std::vector<Call> failing;
    } cases[] = {
        {"kind", SectionData::SlotGetSectionKind, {{11, ""}}},
        {"property", SectionData::SlotGetProperty, {{11, ""}, {14, "1, 21"}}},
    };
    for (const auto& c : cases) {
        Bind(10, 0);
        EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0) << c.what;
        data_.SetSection(host_.section.Get());
        Section().Log().Clear();
        Section().Log().FailCall(c.slot, 1, E_FAIL);
        EXPECT_EQ(data_.GetSectionValueCached(21, 0, 0), 0.0) << c.what;
        EXPECT_EQ(data_.GetError(), 1) << c.what;
        EXPECT_EQ(Section().Log().Calls(), c.failing) << c.what;
        data_.Clear();
        Section().Log().ClearFaults();
        Section().Log().Clear();
        EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0) << c.what;
        EXPECT_EQ(data_.GetSectionValueCached(21, 0, 0), 1021.0) << c.what;
        EXPECT_EQ(data_.GetError(), 0) << c.what;
        EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}, {14, "1, 23"}, {14, "1, 21"}})) << c.what;
    }
}

// The version by which a check keeps the section values it read: not 0 once a constant section
// is known, the same while it stays bound, another after a rebinding or a failed call, and 0
// for a variable section or while a call of the point has failed.
TEST_F(IntDataSectionTest, TheSectionVersionChangesWheneverTheValuesMay)
{
    Bind(10, 0);
    EXPECT_EQ(data_.SectionVersion(), 0u);  // not known as constant before its first value
    data_.GetSectionValueCached(23, 0, 0);
    const std::uint64_t first = data_.SectionVersion();
    EXPECT_NE(first, 0u);
    data_.GetSectionValueCached(21, 0, 0);
    EXPECT_EQ(data_.SectionVersion(), first);

    data_.SetSection(host_.section.Get());
    EXPECT_EQ(data_.SectionVersion(), 0u);
    data_.GetSectionValueCached(23, 0, 0);
    const std::uint64_t second = data_.SectionVersion();
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);

    Section().Log().Clear();
    Section().Log().FailCall(SectionData::SlotGetProperty, 1, E_FAIL);
    data_.GetSectionValueCached(22, 0, 0);
    EXPECT_EQ(data_.GetError(), 1);
    EXPECT_EQ(data_.SectionVersion(), 0u);
    data_.Clear();
    Section().Log().ClearFaults();
    data_.GetSectionValueCached(22, 0, 0);
    EXPECT_NE(data_.SectionVersion(), 0u);
    EXPECT_NE(data_.SectionVersion(), second);

    Bind(10, 1);
    data_.GetSectionValueCached(23, 0, 0);
    EXPECT_EQ(data_.SectionVersion(), 0u);
}

TEST_F(IntDataSectionTest, KindAndNoSectionBound)
{
    Bind(10, 3);
    EXPECT_EQ(data_.GetSectionKind(), 3);
    data_.ReleaseHostData();
    EXPECT_EQ(data_.GetSectionShape(), 0);
    EXPECT_EQ(data_.GetSectionKind(), 0);
    EXPECT_EQ(data_.GetSectionValue(23, 0, 0), 0.0);
    EXPECT_EQ(data_.GetMaterialValue(3), 0.0);
    EXPECT_EQ(data_.GetMaterialName(), "");
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataSectionTest, MaterialItemsMapToHostCodes)
{
    Bind(10, 0);
    const struct {
        int item;
        int slot;
        const char* code;
        double value;
    } cases[] = {{1, 13, "2", 1002},   {2, 13, "11", 1011}, {3, 13, "4", 1004},   {4, 13, "7", 1007},
                 {5, 13, "3", 1003},   {6, 13, "9", 1009},  {7, 15, "1", 7},      {8, 15, "3", 9},
                 {9, 13, "15", 1015},  {10, 13, "16", 1016}, {11, 13, "5", 1005}, {12, 13, "19", 1019},
                 {13, 13, "17", 1017}, {14, 13, "18", 1018}};
    for (const auto& c : cases) {
        Member().Log().Clear();
        EXPECT_EQ(data_.GetMaterialValue(c.item), c.value) << c.item;
        EXPECT_EQ(Member().Log().Calls(), (std::vector<Call>{{c.slot, c.code}})) << c.item;
    }
    Member().Log().Clear();
    EXPECT_EQ(data_.GetMaterialValue(0), 0.0);
    EXPECT_EQ(data_.GetMaterialValue(15), 0.0);
    EXPECT_TRUE(Member().Log().Calls().empty());
    EXPECT_EQ(data_.GetMaterialName(), "SN400B");
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataSectionTest, MaterialFailuresSetTheFlag)
{
    Bind(10, 0);
    Member().Log().FailCall(MemberData::SlotGetMaterialReal, 0, E_FAIL);
    Member().Log().FailCall(MemberData::SlotGetMaterialInt, 0, E_FAIL);
    Member().Log().FailCall(MemberData::SlotGetMaterialName, 0, E_FAIL);
    for (int item : {3, 8}) {
        data_.Clear();
        EXPECT_EQ(data_.GetMaterialValue(item), 0.0) << item;
        EXPECT_EQ(data_.GetError(), 1) << item;
    }
    data_.Clear();
    EXPECT_EQ(data_.GetMaterialName(), "");
    EXPECT_EQ(data_.GetError(), 1);
}

}  // namespace
