// The whole record of a definition object: the framework's own object hands it over directly,
// and that record is, field for field, the one its stream gives; any other object is read
// through its stream.
#include "common/codefw/definition_record_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/foreign_record.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/host_object.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/definition/tests/sample_record.h"
#include "modules/steeljp/tests/fake_steeljp_memb_def.h"

namespace {

using codefw::DefinitionRecord;
using steeljp::MembDefRecord;
using codefw::ReadDefinitionRecord;
using codefw::RecordSourceOf;
using platform::ComPtr;

// Checks that a definition object's whole record comes out the same by either of two routes.
// RecordSourceOf yields a source for the framework's own object, and ReadDefinitionRecord copies
// the record from it; with a null source the object is saved to a host stream and read back from
// there. The tests compare both routes, then look at relative lengths, failed reads, missing host
// classes and a record that belongs to another module. ReadDefinitionRecord returns 1 on success
// and 0 on failure.
class DefinitionRecordReadTest : public hostexchange::HostExchangeTest {
protected:
    // An own definition object holding record.
    static ComPtr<IQDsnMembDef> OwnDefinition(const MembDefRecord& record)
    {
        ComPtr<IQDsnMembDef> made;
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // On failure an empty pointer comes back.
        EXPECT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, made.Out()), S_OK);
        // The cast holds because the object was made as a CoNormMembDef just above. The record is
        // set in place, so no stream takes part in preparing the object.
        if (made) codefw::RecordAs<MembDefRecord>(static_cast<codefw::CoNormMembDef*>(made.Get())->Record()) = record;
        return made;
    }
};

const MembDefRecord& Of(const DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

MembDefRecord Defaults(LONG memberType, const char* name)
{
    MembDefRecord record;
    // With an empty text source the defaults get no name worth relying on, so the caller's name is
    // set afterwards.
    steeljp::InitMembDefRecord(memberType, record, {});
    record.name = name;
    return record;
}

TEST_F(DefinitionRecordReadTest, OwnObjectGivesTheRecordItsStreamGives)
{
    MembDefRecord relativeBoth = steeljp_test::SampleRecord();
    // The sample has only y relative. With z at -1.5 and a member of 4 m, y becomes 0.7 * 4 = 2.8
    // m and z becomes 1.5 * 4 = 6 m.
    relativeBoth.buckLengthZ = -1.5;
    MembDefRecord oddName = steeljp_test::SampleRecord();
    // The literal is split because a hex escape takes every hex digit that follows, so "\xff1"
    // would be read as one escape. The direct route has to make the same replacement as the
    // stream, or the two records would differ.
    oddName.name = "B\xff" "1";  // not UTF-8: the stream hands it back with U+FFFD
    struct Case {
        const char* what;
        MembDefRecord record;
        double memberLength;
    };
    const std::vector<Case> cases = {
        {"every field set, lengths kept", steeljp_test::SampleRecord(), 0.0},
        {"every field set, -0.7 of 6 m", steeljp_test::SampleRecord(), 6.0},
        {"both lengths relative", relativeBoth, 4.0},
        {"type 3 defaults", Defaults(3, "C1"), 3.0},
        {"type 4 defaults", Defaults(4, ""), 3.0},
        {"a name that is not UTF-8", oddName, 3.0},
    };
    for (const Case& c : cases) {
        const ComPtr<IQDsnMembDef> own = OwnDefinition(c.record);
        ASSERT_TRUE(own) << c.what;
        const ComPtr<codefw::IDefinitionRecordSource> source = RecordSourceOf(own.Get());
        ASSERT_TRUE(source) << c.what;
        const std::unique_ptr<DefinitionRecord> direct = steeljp::CreateDefinitionRecord();
        const std::unique_ptr<DefinitionRecord> streamed = steeljp::CreateDefinitionRecord();
        EXPECT_EQ(ReadDefinitionRecord(own.Get(), source.Get(), *direct, c.memberLength), 1) << c.what;
        // The null source forces the stream route, although this object could hand its record over
        // directly.
        EXPECT_EQ(ReadDefinitionRecord(own.Get(), nullptr, *streamed, c.memberLength), 1) << c.what;
        EXPECT_TRUE(direct->Equals(*streamed)) << c.what;
        // Compared with the input as well: if both routes lost the positions, the two records
        // would still equal each other.
        EXPECT_EQ(Of(*direct).stiffenerPositions, c.record.stiffenerPositions) << c.what;
    }
}

TEST_F(DefinitionRecordReadTest, RelativeLengthsAreResolvedAgainstTheMemberLength)
{
    MembDefRecord record = steeljp_test::SampleRecord();  // y -0.7, z 4.5 m
    const ComPtr<IQDsnMembDef> own = OwnDefinition(record);
    const std::unique_ptr<DefinitionRecord> read = steeljp::CreateDefinitionRecord();
    // The temporary source lives until the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    ASSERT_EQ(ReadDefinitionRecord(own.Get(), RecordSourceOf(own.Get()).Get(), *read, 6.0), 1);
    // A negative length is a factor of the member length, a positive one is in metres and stays as
    // it is. Only y goes through a multiplication, hence the comparison with tolerance here and
    // the exact one for z.
    EXPECT_DOUBLE_EQ(Of(*read).buckLengthY, 4.2);  // 0.7 * 6 m
    EXPECT_EQ(Of(*read).buckLengthZ, 4.5);
    // Reads into the same record again, so the 4.2 from the first read must be replaced by the
    // stored -0.7.
    ASSERT_EQ(ReadDefinitionRecord(own.Get(), RecordSourceOf(own.Get()).Get(), *read, 0.0), 1);
    EXPECT_EQ(Of(*read).buckLengthY, -0.7);  // no member length: kept relative
}

TEST_F(DefinitionRecordReadTest, AnyOtherObjectIsReadThroughItsStream)
{
    auto other = host::CreateHostObject<steeljp_test::FakeMembDef>();
    other->record = steeljp_test::SampleRecord();
    // The fake offers no record source, and a null object gives an empty source instead of
    // failing.
    EXPECT_FALSE(RecordSourceOf(other.Get()));
    EXPECT_FALSE(RecordSourceOf(nullptr));
    const std::unique_ptr<DefinitionRecord> read = steeljp::CreateDefinitionRecord();
    EXPECT_EQ(ReadDefinitionRecord(other.Get(), nullptr, *read, 0.0), 1);
    // Exactly one Save: the record really came through the stream, and the object was not asked
    // twice.
    EXPECT_EQ(other->saves, 1);
    EXPECT_TRUE(Of(*read) == other->record);

    // A failed read leaves what was read before.
    other->shortSave = true;
    EXPECT_EQ(ReadDefinitionRecord(other.Get(), nullptr, *read, 0.0), 0);
    // The target still holds the result of the first read, so nothing of the short stream has
    // reached it.
    EXPECT_TRUE(Of(*read) == other->record);
    // The fake saves properly again before the host's classes go, so the next failure has one
    // cause only.
    other->shortSave = false;
    WithoutHostClasses();  // no stream to read through
    EXPECT_EQ(ReadDefinitionRecord(other.Get(), nullptr, *read, 0.0), 0);
    EXPECT_EQ(ReadDefinitionRecord(nullptr, nullptr, *read, 0.0), 0);
}

TEST_F(DefinitionRecordReadTest, OwnObjectNeedsNoHostStream)
{
    const ComPtr<IQDsnMembDef> own = OwnDefinition(steeljp_test::SampleRecord());
    // The stream route returns 0 in this state, as the test above shows, so a successful read
    // proves that the record was copied directly.
    WithoutHostClasses();
    const ComPtr<codefw::IDefinitionRecordSource> source = RecordSourceOf(own.Get());
    const std::unique_ptr<DefinitionRecord> read = steeljp::CreateDefinitionRecord();
    EXPECT_EQ(ReadDefinitionRecord(own.Get(), source.Get(), *read, 0.0), 1);
    EXPECT_EQ(Of(*read).name, "Stütze B2");
    EXPECT_EQ(source->CopyRecord(nullptr), E_POINTER);
}

TEST_F(DefinitionRecordReadTest, AnotherModulesRecordTakesNothing)
{
    const ComPtr<IQDsnMembDef> own = OwnDefinition(steeljp_test::SampleRecord());
    const ComPtr<codefw::IDefinitionRecordSource> source = RecordSourceOf(own.Get());
    ASSERT_TRUE(source);
    codefwtest::ForeignRecord other(codefwtest::ForeignDescription());
    // A marker value: it must survive both the refused CopyRecord and the failed read.
    other.value.value = 2.5;
    EXPECT_EQ(source->CopyRecord(&other), E_FAIL);
    // A record type that does not fit makes the whole read fail with 0, even though the host's
    // classes are there for a stream.
    EXPECT_EQ(ReadDefinitionRecord(own.Get(), source.Get(), other, 0.0), 0);
    EXPECT_EQ(other.value.value, 2.5);
}

}  // namespace
