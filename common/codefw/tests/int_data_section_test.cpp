/*
 * Checks how INT_Data turns section and material queries into host calls, and what it keeps
 * between them. Bind fills a model, builds host objects over it and hands them to data_; the tests
 * then compare both the answers and the calls logged by the host objects. A property value is 1000
 * times the view plus the host code, so 3023 tells that view 3 was asked for code 23. In the
 * logged calls, 7 is the shape index, 11 the section kind and 14 a property with its view and
 * code. The error flag stays set until cleared, so tests call data_.Clear() between failures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/int_data.h"
#include "common/codefw/tests/int_data_section_fixture.h"
#include "host/objects/call_log.h"

namespace {

using codefw::INT_Data;
using codefwtest::IntDataSectionTest;
using host::Call;
using host::MemberData;
using host::SectionData;

TEST_F(IntDataSectionTest, HostShapeIndexesMapToShapeCodes)
{
    // Pairs are chosen where the mapping shifts: 42 stays 42 but 43 becomes 44, and 103 is still
    // mapped while 104 gives -1, as do 0 and negative indexes. Index 55 gives 0, which is a valid
    // answer here and sets no error.
    const struct {
        LONG index;
        SHORT code;
    } cases[] = {{1, 1},   {42, 42}, {43, 44}, {50, 51}, {51, 55}, {52, 52}, {54, 54},  {55, 0},  {56, 56},
                 {57, 58}, {59, 60}, {60, 57}, {61, 43}, {62, 61}, {103, 102}, {104, -1}, {0, -1},  {-3, -1}};
    for (const auto& c : cases) {
        Bind(c.index, 0);
        EXPECT_EQ(data_.GetSectionShape(), c.code) << c.index;
    }
    // Each Bind makes new host objects with their own log, so this is the single call of the last
    // case, not of all of them.
    EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{7, ""}}));
    EXPECT_EQ(data_.GetError(), 0);
    Section().Log().FailCall(SectionData::SlotGetShapeIndex, 0, E_FAIL);
    // The same 0 as for index 55; only the error flag tells the two apart.
    EXPECT_EQ(data_.GetSectionShape(), 0);
    EXPECT_EQ(data_.GetError(), 1);
}

TEST_F(IntDataSectionTest, AVariableSectionIsAskedForTheViewTheFlagsChoose)
{
    // Kind 0 has view 1 whatever the flags. Otherwise the view is 2, plus 1 if flag1 is set, plus
    // 2 if flag2 is set: flags 1, 0 give view 3 and 3023. The last case shows that a kind other
    // than 1 is variable too, and that any nonzero flag counts as set: 5, 7 give view 5.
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
    // The kind decides the view, so when it fails no property is asked.
    EXPECT_EQ(Section().Log().Calls(), (std::vector<Call>{{11, ""}}));
    // Without this the flag left by the failed kind would satisfy the next check by itself.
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
    // The other flag makes no new entry: a constant section has view 1 for all flags, so this is
    // the value already kept.
    EXPECT_EQ(data_.GetSectionValueCached(23, 1, 0), 1023.0);
    EXPECT_EQ(data_.GetSectionValueCached(21, 0, 0), 1021.0);
    EXPECT_EQ(data_.GetSectionValueCached(23, 0, 0), 1023.0);
    // Four reads make three calls: the kind once, then codes 23 and 21 once each.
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
            // Changed before the new objects are built, so a value kept from the former section
            // would show as 1023 instead of 7.5.
            model_->section.properties[1][23] = 7.5;
            host_ = inttest::HostOver(model_);
            data_.SetSection(host_.section.Get());
        }
        // Leaves only the calls of the two reads below, of which the second must be answered from
        // what the first kept.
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
        // The kind is asked again before each property, so two reads cost four calls in every
        // round; nothing carries over from the round before.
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
        // Binding again drops the known kind. Otherwise the read below would go straight to the
        // property and the fault set on the kind would not be met.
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
        // Code 23 was already dropped by the rebinding, so it is the repeated kind call that shows
        // the failure forgot the section: in the property case the kind had just been read
        // successfully.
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
    // Reading a further property adds to what is kept but does not make the values read earlier
    // stale.
    EXPECT_EQ(data_.SectionVersion(), first);

    data_.SetSection(host_.section.Get());
    EXPECT_EQ(data_.SectionVersion(), 0u);
    data_.GetSectionValueCached(23, 0, 0);
    const std::uint64_t second = data_.SectionVersion();
    EXPECT_NE(second, 0u);
    // The same object is bound, yet the version differs, so values saved under the first version
    // are not taken for current ones.
    EXPECT_NE(second, first);

    Section().Log().Clear();
    Section().Log().FailCall(SectionData::SlotGetProperty, 1, E_FAIL);
    // Id 22 has not been read since the rebinding, so the read must go to the host and meets the
    // fault; a kept id such as 23 would be answered without a call.
    data_.GetSectionValueCached(22, 0, 0);
    EXPECT_EQ(data_.GetError(), 1);
    EXPECT_EQ(data_.SectionVersion(), 0u);
    data_.Clear();
    Section().Log().ClearFaults();
    data_.GetSectionValueCached(22, 0, 0);
    EXPECT_NE(data_.SectionVersion(), 0u);
    // The failure dropped the section, so learning it again gives a new version and not the one
    // from before.
    EXPECT_NE(data_.SectionVersion(), second);

    Bind(10, 1);
    data_.GetSectionValueCached(23, 0, 0);
    EXPECT_EQ(data_.SectionVersion(), 0u);
}

TEST_F(IntDataSectionTest, KindAndNoSectionBound)
{
    Bind(10, 3);
    // The kind is passed on as the host gives it, not reduced to constant or variable.
    EXPECT_EQ(data_.GetSectionKind(), 3);
    data_.ReleaseHostData();
    EXPECT_EQ(data_.GetSectionShape(), 0);
    EXPECT_EQ(data_.GetSectionKind(), 0);
    EXPECT_EQ(data_.GetSectionValue(23, 0, 0), 0.0);
    EXPECT_EQ(data_.GetMaterialValue(3), 0.0);
    EXPECT_EQ(data_.GetMaterialName(), "");
    // Having nothing bound is not an error: the queries answer 0 or an empty string and leave the
    // flag alone, unlike a failed host call.
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(IntDataSectionTest, MaterialFailuresSetTheFlag)
{
    Bind(10, 0);
    Member().Log().FailCall(MemberData::SlotGetMaterialReal, 0, E_FAIL);
    Member().Log().FailCall(MemberData::SlotGetMaterialInt, 0, E_FAIL);
    Member().Log().FailCall(MemberData::SlotGetMaterialName, 0, E_FAIL);
    for (int item : {3, 4}) {  // the test table's real and integer
        // Cleared for each item, so the failure of the real cannot stand in for that of the
        // integer.
        data_.Clear();
        EXPECT_EQ(data_.GetMaterialValue(item), 0.0) << item;
        EXPECT_EQ(data_.GetError(), 1) << item;
    }
    data_.Clear();
    EXPECT_EQ(data_.GetMaterialName(), "");
    EXPECT_EQ(data_.GetError(), 1);
}

}  // namespace
