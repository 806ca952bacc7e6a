// steelru's record through the framework's handle: defaults by member type, the stream kept
// only when read whole, the parts the framework reaches, the code domains and the keys.
#include "modules/steelru/definition/steelru_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "common/codefw/testing/foreign_record.h"
#include "modules/steelru/definition/tests/member_type_defaults.h"
#include "modules/steelru/definition/tests/sample_record.h"

namespace {

using codefw::DefinitionRecord;
using codefw::RecordAs;
using membdeftest::ContentsOf;
using membdeftest::StreamWith;
using steelru::MembDefRecord;
using steelru_test::SampleRecord;

// The factory makes the handle, and the sample is then assigned through the struct reference that
// RecordAs gives, so the tests start from fields that differ from the defaults.
std::unique_ptr<DefinitionRecord> SampleHandle()
{
    std::unique_ptr<DefinitionRecord> record = steelru::CreateDefinitionRecord();
    RecordAs<MembDefRecord>(*record) = SampleRecord();
    return record;
}

std::string TypeText(UINT id) { return "type " + std::to_string(id); }

// The comparison with MembDefRecord{} alone would still pass if a default in the struct changed,
// since both sides would change together. The literal values below it pin the defaults themselves,
// for example 13 for BuckTypeY and 3 for BaseCode.
TEST(SteelruRecordTest, NewRecordHoldsTheStructDefaults)
{
    const std::unique_ptr<DefinitionRecord> record = steelru::CreateDefinitionRecord();
    const MembDefRecord& r = RecordAs<MembDefRecord>(*record);
    EXPECT_EQ(r, MembDefRecord{});
    EXPECT_EQ(r.BuckTypeY, 13);
    EXPECT_EQ(r.DeflectionLimits, (std::array<double, 4>{150.0, 150.0, 200.0, 200.0}));
    EXPECT_EQ(r.BaseCode, 3);
    EXPECT_EQ(r.StiffenerCode, 0);
    EXPECT_EQ(r.AxisOptionsY, (codefw::AxisOptions{1, 1, 1}));
    EXPECT_EQ(r.AxisOptionsZ, (codefw::AxisOptions{1, 1, 1}));
    EXPECT_TRUE(record->HasKnownCodes());
}

// The record starts as the sample, not as a new one, so a field that Initialise forgets to reset
// keeps its sample value and shows up in the comparison.
TEST(SteelruRecordTest, InitialiseGivesTheMemberTypeDefaults)
{
    for (const steelru_test::MemberTypeDefaults& c : steelru_test::kMemberTypeDefaults) {
        const std::unique_ptr<DefinitionRecord> record = SampleHandle();
        record->Initialise(c.memberType, &TypeText);
        const MembDefRecord& r = RecordAs<MembDefRecord>(*record);
        EXPECT_EQ(r, steelru_test::ExpectedRecord(c, TypeText(c.nameText))) << c.memberType;
    }
    // Without texts the name stays empty.
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    // The empty braces pass no text function, so this also checks that Initialise copes without
    // one and clears the sample's name.
    record->Initialise(3, {});
    EXPECT_EQ(RecordAs<MembDefRecord>(*record).Name, "");
}

// The sample leaves the axis options at 1, so the test sets its own values to see them copied. The
// parts of the copy must point into the copy itself; changing its options to {0, 1, 0} must then
// make the two records differ, and Assign must bring {0, 2, 0} back.
TEST(SteelruRecordTest, CloneIsDeepAndKeepsTheAxisOptions)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    RecordAs<MembDefRecord>(*record).AxisOptionsZ = {0, 2, 0};
    const std::unique_ptr<DefinitionRecord> copy = record->Clone();
    EXPECT_TRUE(copy->Equals(*record));
    EXPECT_EQ(copy->Parts().axisOptions[1], &RecordAs<MembDefRecord>(*copy).AxisOptionsZ);
    RecordAs<MembDefRecord>(*copy).AxisOptionsZ[1] = 1;
    EXPECT_FALSE(copy->Equals(*record));
    copy->Assign(*record);
    EXPECT_EQ(RecordAs<MembDefRecord>(*copy).AxisOptionsZ, (codefw::AxisOptions{0, 2, 0}));
}

// Reaching the struct and assigning both throw std::logic_error for a record of another type,
// while Equals just answers false. The check after the failed Assign shows that the record still
// holds the whole sample.
TEST(SteelruRecordTest, AnotherModulesRecordIsRefusedNeverReinterpreted)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    const codefwtest::ForeignRecord other(codefwtest::ForeignDescription());
    EXPECT_THROW(RecordAs<MembDefRecord>(other), std::logic_error);
    EXPECT_THROW(record->Assign(other), std::logic_error);
    EXPECT_EQ(RecordAs<MembDefRecord>(*record), SampleRecord());
    EXPECT_FALSE(record->Equals(other));
}

// The member length of -1.0 leaves the relative BuckLengthY of -0.7 unresolved; with a real length
// it would come back as metres and the records would differ. Equality also relies on the sample's
// axis options being 1, the value a read leaves.
TEST(SteelruRecordTest, StreamRoundTripThroughTheHandle)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    auto stream = StreamWith({});
    ASSERT_EQ(record->Write(stream.Get()), 1);
    const std::unique_ptr<DefinitionRecord> read = steelru::CreateDefinitionRecord();
    ASSERT_EQ(read->Read(stream.Get(), -1.0, {}), 1);
    EXPECT_TRUE(read->Equals(*record));
}

// Every cut of a channel fails and leaves the held record as it was, except a cut of the
// blocks as a whole, which reads as a record without blocks.
TEST(SteelruRecordTest, ACutStreamLeavesTheRecordUnchanged)
{
    auto written = StreamWith({});
    ASSERT_EQ(SampleHandle()->Write(written.Get()), 1);
    const membdeftest::Channels full = ContentsOf(written.Get());
    // These are the numbers of longs and doubles that come before the axis blocks. A cut at
    // exactly this length is the one accepted case in each loop, so a field streamed ahead of the
    // blocks means changing the matching constant.
    constexpr std::size_t kLongsBeforeBlocks = 36;
    constexpr std::size_t kDoublesBeforeBlocks = 32;
    // Every cut is read into a new record whose name and axis options were changed first, so a
    // failed read that resets or partly fills the record is noticed. After an accepted cut only
    // the return value is checked, as the fields then rightly change.
    auto check = [&](const membdeftest::Channels& cut, int expected, const std::string& what) {
        const std::unique_ptr<DefinitionRecord> held = steelru::CreateDefinitionRecord();
        MembDefRecord& r = RecordAs<MembDefRecord>(*held);
        r.Name = "kept";
        r.AxisOptionsY = {0, 0, 0};
        const MembDefRecord before = r;
        EXPECT_EQ(held->Read(StreamWith(cut).Get(), 6.0, {}), expected) << what;
        if (expected == 0) {
            EXPECT_EQ(r, before) << what;
        }
    };
    // Only the longs are shortened here, the doubles and strings staying complete. The loop tries
    // every length from 0 up to one less than the full channel: 35 and 37 must fail, 36 must read.
    for (std::size_t n = 0; n < full.longs.size(); ++n) {
        membdeftest::Channels cut = full;
        cut.longs.resize(n);
        check(cut, n == kLongsBeforeBlocks ? 1 : 0, "longs cut at " + std::to_string(n));
    }
    // The same for the doubles with the longs complete: 31 and 33 must fail, 32 must read.
    for (std::size_t n = 0; n < full.doubles.size(); ++n) {
        membdeftest::Channels cut = full;
        cut.doubles.resize(n);
        check(cut, n == kDoublesBeforeBlocks ? 1 : 0, "doubles cut at " + std::to_string(n));
    }
    membdeftest::Channels noName = full;
    noName.strings.clear();
    check(noName, 0, "no name");
}

TEST(SteelruRecordTest, ReadResolvesRelativeLengthsWithAMemberLength)
{
    // BuckLengthY -0.7 of a 6 m member is 4.2 m; BuckLengthZ 4.5 m stays.
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    // The record is read back from its own stream, so BuckLengthZ holding 4.5 shows that a
    // positive length is taken as it is, while the negative one becomes 0.7 * 6.0.
    auto stream = StreamWith({});
    ASSERT_EQ(record->Write(stream.Get()), 1);
    ASSERT_EQ(record->Read(stream.Get(), 6.0, {}), 1);
    EXPECT_DOUBLE_EQ(RecordAs<MembDefRecord>(*record).BuckLengthY, 4.2);
    EXPECT_DOUBLE_EQ(RecordAs<MembDefRecord>(*record).BuckLengthZ, 4.5);
}

// The expectations compare addresses, not values: the framework changes a record through these
// pointers, so each must lead to the field of this very struct. A null entry marks a part that
// steelru's record does not have, such as the third and fourth lengths.
TEST(SteelruRecordTest, PartsReachTheStructFields)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    MembDefRecord& r = RecordAs<MembDefRecord>(*record);
    const codefw::RecordParts parts = record->Parts();
    EXPECT_EQ(parts.name, &r.Name);
    EXPECT_EQ(parts.pointFlags, &r.PointFlags);
    EXPECT_EQ(parts.pointEditModes, &r.PointEditMode);
    EXPECT_EQ(parts.pointLists, &r.Points);
    EXPECT_EQ(parts.lengths, (std::array<double*, 4>{&r.BuckLengthY, &r.BuckLengthZ, nullptr, nullptr}));
    EXPECT_EQ(parts.limitOn, codefw::EntriesOf(r.LimitSwitches));
    EXPECT_EQ(parts.limitValue, codefw::EntriesOf(r.DeflectionLimits));
    EXPECT_EQ(parts.deflCheckOn, &r.DeflCheckOn);
    EXPECT_EQ(parts.deflCheckExtra, &r.DeflCheckExtra);
    EXPECT_EQ(parts.deflValues, (std::array<double*, 2>{&r.DeflValue1, &r.DeflValue2}));
    EXPECT_EQ(parts.lengthTypes, (std::array<SHORT*, 4>{&r.BuckTypeY, &r.BuckTypeZ, &r.UppFlange, &r.LowFlange}));
    EXPECT_EQ(parts.lengthFactors,
              (std::array<double*, 4>{&r.CoefY, &r.CoefZ, &r.UppFlangeCoef, &r.LowFlangeCoef}));
    // The type code at which each of the four lengths takes its point list: 15 for the two axes, 3
    // for the two flanges.
    EXPECT_EQ(parts.pointsChoices, (std::array<SHORT, 4>{15, 15, 3, 3}));
    EXPECT_EQ(parts.options, (std::array<LONG*, 2>{&r.DeflOption, &r.IsPipe}));
    EXPECT_EQ(parts.loadTypes, (std::array<SHORT*, 2>{&r.LoadY, nullptr}));
    EXPECT_EQ(parts.buckAxes, (std::array<codefw::BuckAxisBlock*, 2>{&r.BuckAxisY, &r.BuckAxisZ}));
    EXPECT_EQ(parts.axisOptions, (std::array<codefw::AxisOptions*, 2>{&r.AxisOptionsY, &r.AxisOptionsZ}));
    EXPECT_EQ(parts.braced, (std::array<SHORT*, 2>{nullptr, nullptr}));
    EXPECT_EQ(parts.stiffenersRelative, &r.StiffenerCode);
    EXPECT_EQ(parts.stiffenerPositions, &r.StiffenerList);
    // Type 15 about y takes the y point list; the upper flange's type 3 its list.
    EXPECT_TRUE(codefw::ChoosesPoints(parts, 0));
    // The sample's BuckTypeZ is 8, not 15, so the z axis does not use its list.
    EXPECT_FALSE(codefw::ChoosesPoints(parts, 1));
    EXPECT_TRUE(codefw::ChoosesPoints(parts, 2));
    // The const overload of Parts must reach the same fields as the other one.
    const DefinitionRecord& constant = *record;
    EXPECT_EQ(constant.Parts().axisOptions[0], &r.AxisOptionsY);
}

// One field at a time gets a value while the others keep the sample's known codes, so the answer
// depends on that field alone. The values sit on the edges of each domain: for BuckTypeY 15 is
// known and 16 is not, and 1000 stands alone between the unknown 999 and 1001.
TEST(SteelruRecordTest, CodesOutsideTheirDomainsAreUnknown)
{
    struct Case {
        const char* field;
        std::function<void(MembDefRecord&, SHORT)> set;
        std::vector<SHORT> known;
        std::vector<SHORT> unknown;
    };
    const Case cases[] = {
        {"BuckTypeY", [](MembDefRecord& r, SHORT v) { r.BuckTypeY = v; }, {0, 8, 14, 15, 1000}, {-1, 16, 999, 1001}},
        {"BuckTypeZ", [](MembDefRecord& r, SHORT v) { r.BuckTypeZ = v; }, {0, 15, 1000}, {-1, 16}},
        {"UppFlange", [](MembDefRecord& r, SHORT v) { r.UppFlange = v; }, {0, 3}, {-1, 4, 6}},
        {"LowFlange", [](MembDefRecord& r, SHORT v) { r.LowFlange = v; }, {0, 3}, {-1, 4}},
        {"LoadY", [](MembDefRecord& r, SHORT v) { r.LoadY = v; }, {0, 5}, {-1, 6, 11}},
        {"LoadLevel", [](MembDefRecord& r, SHORT v) { r.LoadLevel = v; }, {0, 1}, {-1, 2, 4}},
        {"CoeffNoY", [](MembDefRecord& r, SHORT v) { r.CoeffNoY = v; }, {0, 4}, {-1, 5}},
        {"CoeffNoZ", [](MembDefRecord& r, SHORT v) { r.CoeffNoZ = v; }, {0, 4}, {-1, 5}},
        {"LaterBuck", [](MembDefRecord& r, SHORT v) { r.LaterBuck = v; }, {0, 1}, {-1, 2, 3}},
    };
    const std::unique_ptr<DefinitionRecord> record = steelru::CreateDefinitionRecord();
    for (const Case& c : cases) {
        for (SHORT v : c.known) {
            // The sample is put back before every value. Otherwise the 1001 left in BuckTypeY
            // would make the known codes of BuckTypeZ fail as well.
            RecordAs<MembDefRecord>(*record) = SampleRecord();
            c.set(RecordAs<MembDefRecord>(*record), v);
            EXPECT_TRUE(record->HasKnownCodes()) << c.field << " " << v;
        }
        for (SHORT v : c.unknown) {
            RecordAs<MembDefRecord>(*record) = SampleRecord();
            c.set(RecordAs<MembDefRecord>(*record), v);
            EXPECT_FALSE(record->HasKnownCodes()) << c.field << " " << v;
        }
    }
}

// A key's code need not be the number the field stores: 29 given for SuppCondZ ends up as 14 in
// BuckTypeZ. The refused -1 must leave that 14 in place.
TEST(SteelruRecordTest, KeysAreTheModulesThroughTheHandle)
{
    const std::unique_ptr<DefinitionRecord> record = steelru::CreateDefinitionRecord();
    EXPECT_EQ(record->IsKeySupported(16), 1);  // LoadLevel
    EXPECT_EQ(record->IsKeySupported(50), 0);  // gammaM0: keyed, not listed
    EXPECT_EQ(record->IsKeySupported(98), 0);
    auto stream = StreamWith({{29}, {}, {}});
    EXPECT_EQ(record->SetByKey("SuppCondZ", stream.Get()), modulecore::kParamPutDone);
    EXPECT_EQ(RecordAs<MembDefRecord>(*record).BuckTypeZ, 14);
    auto refused = StreamWith({{-1}, {}, {}});
    EXPECT_EQ(record->SetByKey("SuppCondZ", refused.Get()), modulecore::kParamPutRefused);
    EXPECT_EQ(RecordAs<MembDefRecord>(*record).BuckTypeZ, 14);
}

}  // namespace
