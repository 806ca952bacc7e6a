// steeljp's record through the framework's handle: copies, comparison, defaults, the stream, the
// parts the framework reaches and the checked accessor.
#include "modules/steeljp/definition/steeljp_record.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/codefw/testing/foreign_record.h"
#include "modules/steeljp/definition/tests/sample_record.h"

namespace {

using codefw::DefinitionRecord;
using steeljp::MembDefRecord;
using codefw::RecordAs;
using membdeftest::ContentsOf;
using steeljp_test::SampleRecord;
using membdeftest::StreamWith;

// Fills the new record through the checked accessor, so the struct inside the handle is assigned
// as a whole; the caller owns the handle.
std::unique_ptr<DefinitionRecord> SampleHandle()
{
    std::unique_ptr<DefinitionRecord> record = steeljp::CreateDefinitionRecord();
    RecordAs<MembDefRecord>(*record) = SampleRecord();
    return record;
}

// Compares with a value-initialised struct, so the factory must add no settings of its own;
// member-type defaults come from Initialise.
TEST(SteeljpRecordTest, NewRecordHoldsTheStructDefaults)
{
    const std::unique_ptr<DefinitionRecord> record = steeljp::CreateDefinitionRecord();
    EXPECT_EQ(RecordAs<MembDefRecord>(*record), MembDefRecord{});
}

TEST(SteeljpRecordTest, CloneIsDeepAndComparesEqualUntilChanged)
{
    // The sample record has filled lists and strings, which a shallow copy would share.
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    const std::unique_ptr<DefinitionRecord> copy = record->Clone();
    EXPECT_TRUE(copy->Equals(*record));
    // The copy's parts are its own struct's.
    EXPECT_EQ(copy->Parts().pointLists, &RecordAs<MembDefRecord>(*copy).points);
    // Index 1 is axis z. Pointers into the original here would let edits of the copy reach the
    // original.
    EXPECT_EQ(copy->Parts().buckAxes[1], &RecordAs<MembDefRecord>(*copy).buckAxisZ);
    // Changes a nested list of the copy only. The original must keep its three points, which shows
    // that the lists are not shared.
    RecordAs<MembDefRecord>(*copy).points[0].clear();
    EXPECT_FALSE(copy->Equals(*record));
    EXPECT_EQ(RecordAs<MembDefRecord>(*record).points[0].size(), 3u);
    // Assign must bring the cleared list back, so it has to copy nested contents too.
    copy->Assign(*record);
    EXPECT_TRUE(copy->Equals(*record));
}

// The accessor and Assign throw on a record of another type, while Equals simply answers false.
// Callers can therefore compare any two records but must match the module before they access or
// assign.
TEST(SteeljpRecordTest, AnotherModulesRecordIsRefusedNeverReinterpreted)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    const codefwtest::ForeignRecord other(codefwtest::ForeignDescription());
    EXPECT_THROW(RecordAs<codefwtest::ForeignStruct>(*record), std::logic_error);
    EXPECT_THROW(RecordAs<MembDefRecord>(other), std::logic_error);
    EXPECT_THROW(record->Assign(other), std::logic_error);
    // The refused Assign must have changed nothing, so the type has to be checked before the first
    // field is written.
    EXPECT_EQ(RecordAs<MembDefRecord>(*record), SampleRecord());
    // Asked from both sides, since each record type has its own Equals.
    EXPECT_FALSE(record->Equals(other));
    EXPECT_FALSE(other.Equals(*record));
}

TEST(SteeljpRecordTest, InitialiseGivesTheMemberTypeDefaults)
{
    // Member type 3 checks deflection limits 3 and 4 and takes buckling types 12.
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    // The callback turns a text number into a visible string, so the name shows which text was
    // asked for, 21028. Starting from the sample proves that old values are replaced: buckTypeY
    // goes from 14 to 12, the first limit switch from 1 to 0, and the three points of list 0
    // disappear.
    record->Initialise(3, [](UINT id) { return "type " + std::to_string(id); });
    const MembDefRecord& r = RecordAs<MembDefRecord>(*record);
    EXPECT_EQ(r.name, "type 21028");
    EXPECT_EQ(r.limitOn, (std::array<LONG, 4>{0, 0, 1, 1}));
    EXPECT_EQ(r.buckTypeY, 12);
    EXPECT_TRUE(r.points[0].empty());
}

TEST(SteeljpRecordTest, StreamRoundTripAndAFailedReadLeavesTheRecord)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    auto stream = StreamWith({});
    ASSERT_EQ(record->Write(stream.Get()), 1);

    // A new record holds the defaults, so equality with the sample can come only from the stream.
    const std::unique_ptr<DefinitionRecord> read = steeljp::CreateDefinitionRecord();
    // With -1.0 as the member length the relative length is not resolved: the record read equals
    // the one written, whose buckLengthY is still -0.7.
    ASSERT_EQ(read->Read(stream.Get(), -1.0, {}), 1);
    EXPECT_TRUE(read->Equals(*record));

    // The stream cut after its first half: nothing of it is kept.
    membdeftest::Channels cut = ContentsOf(stream.Get());
    // Only the channel of longs is halved; the other channels stay complete, so the read must
    // notice that this one runs out.
    cut.longs.resize(cut.longs.size() / 2);
    auto broken = StreamWith(cut);
    const std::unique_ptr<DefinitionRecord> kept = steeljp::CreateDefinitionRecord();
    // The read reports 0 and the record still equals the defaults, so values taken before the
    // failure must not remain in it.
    EXPECT_EQ(kept->Read(broken.Get(), -1.0, {}), 0);
    EXPECT_EQ(RecordAs<MembDefRecord>(*kept), MembDefRecord{});
}

TEST(SteeljpRecordTest, ReadResolvesRelativeLengthsWithAMemberLength)
{
    // buckLengthY -0.7 of a 6 m member is 4.2 m; buckLengthZ 4.5 m stays.
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    // The record is written and then read back into itself; only the member length of 6.0 given to
    // the read accounts for the changed length.
    auto stream = StreamWith({});
    ASSERT_EQ(record->Write(stream.Get()), 1);
    ASSERT_EQ(record->Read(stream.Get(), 6.0, {}), 1);
    // 0.7 * 6.0 = 4.2; the comparison allows for rounding of the product.
    EXPECT_DOUBLE_EQ(RecordAs<MembDefRecord>(*record).buckLengthY, 4.2);
    EXPECT_DOUBLE_EQ(RecordAs<MembDefRecord>(*record).buckLengthZ, 4.5);
}

// Compares addresses, not values: a write through a part must land in the struct's own field, and
// a part pointing at a copy would lose it.
TEST(SteeljpRecordTest, PartsReachTheStructFields)
{
    const std::unique_ptr<DefinitionRecord> record = SampleHandle();
    MembDefRecord& r = RecordAs<MembDefRecord>(*record);
    const codefw::RecordParts parts = record->Parts();
    EXPECT_EQ(parts.name, &r.name);
    EXPECT_EQ(parts.pointFlags, &r.pointFlags);
    EXPECT_EQ(parts.pointLists, &r.points);
    EXPECT_EQ(parts.pointEditModes, &r.pointEditMode);
    // Two lengths: the flanges have none of their own.
    EXPECT_EQ(parts.lengths[0], &r.buckLengthY);
    EXPECT_EQ(parts.lengths[1], &r.buckLengthZ);
    // A null entry means the record has no such field, so code that walks the lengths has to test
    // each pointer.
    EXPECT_EQ(parts.lengths[2], nullptr);
    EXPECT_EQ(parts.lengths[3], nullptr);
    EXPECT_EQ(parts.limitOn, codefw::EntriesOf(r.limitOn));
    EXPECT_EQ(parts.limitValue, codefw::EntriesOf(r.limitValue));
    // In lengthTypes and lengthFactors the flanges follow the two axes: index 2 is the upper
    // flange and index 3 the lower.
    EXPECT_EQ(parts.lengthTypes[2], &r.uppFlangeType);
    EXPECT_EQ(parts.lengthFactors[3], &r.lowFlangeFactor);
    EXPECT_EQ(parts.buckAxes[0], &r.buckAxisY);
    EXPECT_EQ(parts.buckAxes[1], &r.buckAxisZ);
    // The braced values live in paramShort1 for axis y and paramShort2 for axis z, whatever the
    // field names suggest.
    EXPECT_EQ(parts.braced[1], &r.paramShort2);
    EXPECT_EQ(parts.stiffenerPositions, &r.stiffenerPositions);
    // The const reference selects the const form of Parts, which must reach the same fields as the
    // other one.
    const DefinitionRecord& constant = *record;
    EXPECT_EQ(constant.Parts().deflValues[1], &r.deflValue2);
    EXPECT_EQ(constant.Parts().braced[0], &r.paramShort1);
    EXPECT_EQ(constant.Parts().stiffenersRelative, &r.stiffenersRelative);
}

TEST(SteeljpRecordTest, KeysAndCodesAreTheModules)
{
    // Key 11 (buckling type y) is supported, key 1 is not; type 14 is known, 15 is not.
    const std::unique_ptr<DefinitionRecord> record = steeljp::CreateDefinitionRecord();
    EXPECT_EQ(record->IsKeySupported(11), 1);
    EXPECT_EQ(record->IsKeySupported(1), 0);
    // HasKnownCodes judges the values the record holds at the time of the call, so the same record
    // passes with 14 and fails with 15.
    RecordAs<MembDefRecord>(*record).buckTypeY = 14;
    EXPECT_TRUE(record->HasKnownCodes());
    RecordAs<MembDefRecord>(*record).buckTypeY = 15;
    EXPECT_FALSE(record->HasKnownCodes());
}

}  // namespace
