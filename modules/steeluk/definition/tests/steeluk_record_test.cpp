/*
 * Checks the record that CreateDefinitionRecord hands out: reading it from a stream, the pointers
 * in its Parts and its judgement of stored codes. The tests hold the record by its framework
 * handle and reach the steeluk fields behind it with RecordAs, so a field set that way is what
 * Write, Equals and HasKnownCodes work on. The stream test writes the sample record, shortens the
 * written channels and reads them into a second record. Each test creates its own records, so the
 * tests do not depend on their order.
 */
#include "modules/steeluk/definition/steeluk_record.h"

#include <gtest/gtest.h>

#include <string>

#include "common/modulecore/tests/stream_channels.h"
#include "modules/steeluk/definition/tests/sample_record.h"

namespace {

using hostexchange::Channels;
using steeluk::MembDefRecord;

// A failed Write is reported without ending the test, and whatever reached the stream is still
// returned.
Channels WrittenBy(const codefw::DefinitionRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(record.Write(stream.Get()), 1);
    return hostexchange::ContentsOf(stream.Get());
}

// A cut stream leaves the record behind the handle as it was; a whole one replaces it.
TEST(SteelukRecordTest, CutStreamLeavesTheRecordUnchanged)
{
    auto source = steeluk::CreateDefinitionRecord();
    codefw::RecordAs<MembDefRecord>(*source) = steeluk_test::SampleRecord();
    const Channels whole = WrittenBy(*source);

    auto record = steeluk::CreateDefinitionRecord();
    // A name other than the default makes a record that was reset to its defaults show up as
    // changed, not only one that was partly read.
    codefw::RecordAs<MembDefRecord>(*record).Name = "kept";
    const MembDefRecord before = codefw::RecordAs<MembDefRecord>(*record);
    // The number of entries kept in each channel. Each cut shortens one channel and leaves the
    // other whole: {15, all} keeps the first 15 longs and every double.
    struct Cut {
        std::size_t longs, doubles;
    };
    // Inside the serviceability part, the BS block, the point lists, the stiffener positions and
    // the y block.
    const Cut cuts[] = {{4, whole.doubles.size()}, {15, whole.doubles.size()}, {whole.longs.size(), 12},
                        {whole.longs.size(), 26}, {whole.longs.size(), 34},
                        {whole.longs.size() - 40, whole.doubles.size()}};
    for (const Cut& c : cuts) {
        Channels cut = whole;
        cut.longs.resize(c.longs);
        cut.doubles.resize(c.doubles);
        auto stream = hostexchange::StreamWith(cut);
        // The same record takes all the cuts in turn, so anything a failed read left behind would
        // also show in the later comparisons.
        EXPECT_EQ(record->Read(stream.Get(), -1.0, {}), 0) << c.longs << " " << c.doubles;
        EXPECT_EQ(codefw::RecordAs<MembDefRecord>(*record), before) << c.longs << " " << c.doubles;
    }
    auto stream = hostexchange::StreamWith(whole);
    // The whole stream is read into the record that has just refused the cut ones, which shows
    // that a failed read does not block a later good one.
    ASSERT_EQ(record->Read(stream.Get(), -1.0, {}), 1);
    EXPECT_TRUE(record->Equals(*source));
}

// The parts the framework's slots reach are the record's own fields, in a copy its copy's.
TEST(SteelukRecordTest, PartsPointIntoTheRecord)
{
    auto record = steeluk::CreateDefinitionRecord();
    // The checks run on the clone because a copy that merely took over the pointers would still
    // point into the original record.
    auto copy = record->Clone();
    MembDefRecord& r = codefw::RecordAs<MembDefRecord>(*copy);
    const codefw::RecordParts& parts = copy->Parts();
    EXPECT_EQ(parts.lengths[0], &r.SystemLengthY);
    EXPECT_EQ(parts.lengths[3], &r.SystemLength4);
    EXPECT_EQ(parts.lengthTypes[0], &r.params.SuppCondY);
    EXPECT_EQ(parts.lengthTypes[2], &r.params.UppFlange);
    EXPECT_EQ(parts.lengthFactors[3], &r.params.LowFlangeCoef);
    EXPECT_EQ(parts.limitOn, codefw::EntriesOf(r.ServiceOn));
    EXPECT_EQ(parts.deflCheckOn, &r.CamberOn);
    EXPECT_EQ(parts.options[0], &r.DeflOption);
    // The record has one option, DeflOption; the next slot stays null.
    EXPECT_EQ(parts.options[1], nullptr);
    EXPECT_EQ(parts.stiffenersRelative, &r.StiffenersMode);
    EXPECT_EQ(parts.stiffenerPositions, &r.StiffenerPositions);
    // The two axis lists belong to support condition 11, the one edited as points; the flange
    // entries name no fixed choice.
    EXPECT_EQ(parts.pointsChoices, (std::array<SHORT, 4>{11, 11, codefw::kNoPointsChoice, codefw::kNoPointsChoice}));
    EXPECT_NE(parts.name, record->Parts().name);
}

// Cases sit on both sides of a limit where they can: 11 is a known buckling type and 12 is not,
// while 1000 is known although it lies far outside the range.
TEST(SteelukRecordTest, StoredCodesOutsideTheirDomainsAreUnknown)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(MembDefRecord&);
        bool known;
    };
    const Case cases[] = {
        {"defaults", [](MembDefRecord&) {}, true},
        {"buckling type 11", [](MembDefRecord& r) { r.params.SuppCondY = 11; }, true},
        {"buckling type 1000", [](MembDefRecord& r) { r.params.SuppCondY = 1000; }, true},
        {"buckling type 12", [](MembDefRecord& r) { r.params.SuppCondZ = 12; }, false},
        {"buckling type -1", [](MembDefRecord& r) { r.params.SuppCondZ = -1; }, false},
        {"moment case 5", [](MembDefRecord& r) { r.params.TypCoefmLT = 5; }, true},
        {"moment case 1000", [](MembDefRecord& r) { r.params.TypCoefmY = 1000; }, true},
        {"moment case 6", [](MembDefRecord& r) { r.params.TypCoefmZ = 6; }, false},
        {"load level 4", [](MembDefRecord& r) { r.params.LoadLevel = 4; }, true},
        {"load level 5", [](MembDefRecord& r) { r.params.LoadLevel = 5; }, false},
        {"LaterBuck 2", [](MembDefRecord& r) { r.params.LaterBuck = 2; }, true},
        {"LaterBuck 3", [](MembDefRecord& r) { r.params.LaterBuck = 3; }, false},
        // The beam table has 16 cases, the cantilever table 34.
        {"beam flange 15", [](MembDefRecord& r) { r.params.UppFlange = 15; }, true},
        {"beam flange 16", [](MembDefRecord& r) { r.params.UppFlange = 16; }, false},
        {"cantilever flange 33",
         [](MembDefRecord& r) {
             // LaterBuck must be set along with the flange, as it decides the table: 33 is the
             // last of the 34 cantilever cases counted from 0, but lies beyond the beam table's
             // last case, 15.
             r.params.LaterBuck = 1;
             r.params.LowFlange = 33;
         },
         true},
        {"cantilever flange 34",
         [](MembDefRecord& r) {
             r.params.LaterBuck = 1;
             r.params.LowFlange = 34;
         },
         false},
        {"curve 4", [](MembDefRecord& r) { r.params.CurveY = 4; }, true},
        {"curve 5", [](MembDefRecord& r) { r.params.CurveZ = 5; }, false},
    };
    for (const Case& c : cases) {
        // A fresh default record for each case, so the one changed setting alone decides the
        // answer.
        auto record = steeluk::CreateDefinitionRecord();
        c.change(codefw::RecordAs<MembDefRecord>(*record));
        EXPECT_EQ(record->HasKnownCodes(), c.known) << c.what;
    }
    // Member type 7's defaults (LaterBuck 2 with flanges 33) are codes of their own table.
    auto record = steeluk::CreateDefinitionRecord();
    // Flange case 33 passes only because LaterBuck is 2 here; under the default LaterBuck even 16
    // is unknown.
    record->Initialise(7, {});
    const MembDefRecord& r = codefw::RecordAs<MembDefRecord>(*record);
    EXPECT_EQ(r.params.LaterBuck, 2);
    EXPECT_EQ(r.params.UppFlange, 33);
    EXPECT_EQ(r.params.LowFlange, 33);
    EXPECT_TRUE(record->HasKnownCodes());
}

}  // namespace
