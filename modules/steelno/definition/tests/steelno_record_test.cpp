/*
 * Exercises steelno's definition record through the framework's DefinitionRecord handle, with
 * RecordAs giving the tests direct access to the struct behind it. A filled sample is written to a
 * stream, cut short and read back to show that a failed read changes nothing. Further tests check
 * that Parts points into the right object after Clone and that HasKnownCodes spots stored codes
 * outside their domains.
 */
#include "modules/steelno/definition/steelno_record.h"

#include <gtest/gtest.h>

#include <string>

#include "common/modulecore/tests/stream_channels.h"
#include "modules/steelno/definition/tests/sample_record.h"

namespace {

using hostexchange::Channels;
using steelno::MembDefRecord;

// Uses EXPECT because a fatal ASSERT needs a function returning void; a failed write is reported
// and the contents are still returned.
Channels WrittenBy(const codefw::DefinitionRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(record.Write(stream.Get()), 1);
    return hostexchange::ContentsOf(stream.Get());
}

// A cut stream leaves the record behind the handle as it was; a whole one replaces it.
TEST(SteelnoRecordTest, CutStreamLeavesTheRecordUnchanged)
{
    auto source = steelno::CreateDefinitionRecord();
    codefw::RecordAs<MembDefRecord>(*source) = steelno_test::SampleRecord();
    const Channels whole = WrittenBy(*source);

    auto record = steelno::CreateDefinitionRecord();
    // These are the default values, which differ from the sample's, so a partly applied read would
    // be noticed.
    const MembDefRecord before = codefw::RecordAs<MembDefRecord>(*record);
    struct Cut {
        std::size_t longs, doubles;
    };
    // Inside the name part, the code parameters, the point lists and the y block.
    const Cut cuts[] = {{5, whole.doubles.size()}, {20, whole.doubles.size()}, {whole.longs.size(), 21},
                        {whole.longs.size() - 30, whole.doubles.size()}};
    // Each round shortens one channel and leaves the other whole. The same record is used
    // throughout, so a change left by one failed read would also show in later rounds.
    for (const Cut& c : cuts) {
        Channels cut = whole;
        cut.longs.resize(c.longs);
        cut.doubles.resize(c.doubles);
        auto stream = hostexchange::StreamWith(cut);
        EXPECT_EQ(record->Read(stream.Get(), -1.0, {}), 0) << c.longs << " " << c.doubles;
        EXPECT_EQ(codefw::RecordAs<MembDefRecord>(*record), before) << c.longs << " " << c.doubles;
    }
    // After four failed reads the same handle must still accept the complete stream.
    auto stream = hostexchange::StreamWith(whole);
    ASSERT_EQ(record->Read(stream.Get(), -1.0, {}), 1);
    EXPECT_TRUE(record->Equals(*source));
}

// The parts the framework's slots reach are the record's own fields, in a copy its copy's.
TEST(SteelnoRecordTest, PartsPointIntoTheRecord)
{
    auto record = steelno::CreateDefinitionRecord();
    auto copy = record->Clone();
    MembDefRecord& r = codefw::RecordAs<MembDefRecord>(*copy);
    // The addresses are compared with fields of the clone, so a Clone that merely copied the
    // original's pointers would fail. Index order is y, z, then upper and lower flange;
    // pointsChoices holds for each the type that hands over to the points editor, 13 for the axes
    // and 5 for the flanges.
    const codefw::RecordParts& parts = copy->Parts();
    EXPECT_EQ(parts.lengths[3], &r.Length[3]);
    EXPECT_EQ(parts.lengthTypes[0], &r.params.SuppCondY);
    EXPECT_EQ(parts.lengthFactors[2], &r.params.UppFlangeCoef);
    EXPECT_EQ(parts.loadTypes[1], &r.params.LoadZ);
    EXPECT_EQ(parts.pointsChoices, (std::array<SHORT, 4>{13, 13, 5, 5}));
    EXPECT_NE(parts.name, record->Parts().name);
}

// Buckling types run up to 13, with 1000 as a further valid code, so 1000 passes and 14 does not.
// The flange and load level cases each use the first value past the highest known code, 5 and 4.
TEST(SteelnoRecordTest, StoredCodesOutsideTheirDomainsAreUnknown)
{
    struct Case {
        const char* what;
        void (*change)(MembDefRecord&);
        bool known;
    };
    const Case cases[] = {
        {"defaults", [](MembDefRecord&) {}, true},
        {"buckling type 1000", [](MembDefRecord& r) { r.params.SuppCondY = 1000; }, true},
        {"buckling type 14", [](MembDefRecord& r) { r.params.SuppCondZ = 14; }, false},
        {"flange type 6", [](MembDefRecord& r) { r.params.LowFlange = 6; }, false},
        {"load level 5", [](MembDefRecord& r) { r.params.LoadLevel = 5; }, false},
    };
    for (const Case& c : cases) {
        auto record = steelno::CreateDefinitionRecord();
        // RecordAs gives a reference into the record, so the change acts on the very object that
        // HasKnownCodes then examines.
        c.change(codefw::RecordAs<MembDefRecord>(*record));
        EXPECT_EQ(record->HasKnownCodes(), c.known) << c.what;
    }
}

}  // namespace
