/*
 * Writes and reads a sample record through a table of its fields and checks what lands in the
 * stream's LONG, double and string channels. The table is shared by the tests: its order is the
 * order of items within each channel, and the expected contents and the edits by index below
 * depend on it. Whole-record calls answer 1 or 0, and a failed read leaves the target alone, while
 * the plain field walks stop midway and keep what they have already moved. FieldsFinite goes over
 * the same table without a stream.
 */
#include "common/modulecore/stream_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using host::DataStream;
using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using modulecore::FieldKind;
using modulecore::PointList;

// Nested in the sample, so its members are reached through two member pointers: the block's, then
// their own.
struct Block {
    double raw = 0.0;  // bits of something else, as a point selection is kept
    std::string title;

    // Doubles compare with ==, so a NaN in raw makes a block unequal even to its own copy. Tests
    // that compare whole records replace such a value first.
    bool operator==(const Block&) const = default;
};

// One field of every kind, an array and a nested block.
struct FieldSample {
    LONG count = 3;
    SHORT code = -2;
    std::int8_t mark = 68;
    double factor = 0.5;
    // Only entry 1 has a place in the table; after a read, entry 0 holds what the starting record
    // had.
    std::array<double, 2> limits{150.0, 250.0};
    std::vector<LONG> numbers{7, -8};
    std::vector<double> positions{0.25};
    PointList points{{0.5, 1.0}, {-1.0, 0.7}};
    Block block;
    // Has no table entry, so its value after a read shows which record the read started from.
    LONG notStreamed = 11;

    // Takes in limits[0] and notStreamed as well, so an expected record must set both to what the
    // read starts with.
    bool operator==(const FieldSample&) const = default;
};

using S = FieldSample;

// Fixes the record type, so that an entry gives only its path: a member pointer, followed where
// needed by an array index or a member of the nested block, as in <&S::limits, 1>.
template <auto... Path>
constexpr modulecore::RecordField<S> SampleField = modulecore::Field<S, Path...>();

// A constexpr array at namespace scope, because it serves in static_asserts and as a template
// argument of the compile-time walks. Inserting or moving an entry changes the stream layout, so
// the indices checked below and kDefaultChannels must change with it.
constexpr modulecore::RecordField<S> kSampleFields[] = {
    SampleField<&S::count>,      SampleField<&S::code>,      SampleField<&S::mark>,       SampleField<&S::factor>,
    SampleField<&S::limits, 1>,  SampleField<&S::numbers>,   SampleField<&S::positions>,  SampleField<&S::points>,
    modulecore::UncheckedField<S, &S::block, &Block::raw>(),  SampleField<&S::block, &Block::title>,
};

// count, code and mark take one LONG each, whatever their own width. The LONGs that lists need are
// left out here, as their number depends on the record.
static_assert(modulecore::CountInChannel<S>(kSampleFields, STREAM_CHANNEL_LONGS) == 3);
// factor, limits[1] and block.raw; an unchecked field counts like the others.
static_assert(modulecore::CountInChannel<S>(kSampleFields, STREAM_CHANNEL_DOUBLES) == 3);
static_assert(modulecore::CountInChannel<S>(kSampleFields, STREAM_CHANNEL_STRINGS) == 1);
static_assert(modulecore::CountInChannel<S>(kSampleFields, 0) == 3);  // the lists
static_assert(kSampleFields[2].kind == FieldKind::Byte && kSampleFields[7].kind == FieldKind::PointList);
// Plain members of 32 and 16 bits and doubles are named by their member pointer; an 8-bit
// member, an array entry and a member of a nested block have none.
static_assert(kSampleFields[0].whole == &S::count && kSampleFields[0].half == nullptr && kSampleFields[0].number == nullptr);
static_assert(kSampleFields[1].half == &S::code && kSampleFields[1].whole == nullptr && kSampleFields[1].number == nullptr);
static_assert(kSampleFields[3].number == &S::factor && kSampleFields[3].whole == nullptr && kSampleFields[3].half == nullptr);
static_assert(kSampleFields[2].whole == nullptr && kSampleFields[2].half == nullptr && kSampleFields[2].number == nullptr);
static_assert(kSampleFields[4].number == nullptr && kSampleFields[9].number == nullptr);

// The default sample by channel, item by item in table order: lists as their count, then
// their elements, in the channel of the elements.
const Channels kDefaultChannels = {
    {3, -2, 68, 2, 7, -8, 1, 2},
    {0.5, 250.0, 0.25, 0.5, 1.0, -1.0, 0.7, 0.0},
    {""},
};

// Each member differs from its default, so a field skipped in either direction shows up. The
// values are also awkward ones: count does not fit 16 bits, code is the largest SHORT, two lists
// are empty, raw is NaN and the title has a non-ASCII letter.
FieldSample Changed()
{
    FieldSample s;
    s.count = -40000;
    s.code = 32767;
    s.mark = -1;
    s.factor = -1e-9;
    s.limits = {1.0, 2.0};
    s.numbers = {};
    s.positions = {1.5, 2.5, 3.5};
    s.points = {};
    s.block = {std::nan(""), "Stütze"};
    s.notStreamed = 99;
    return s;
}

TEST(StreamFields, WriteGoesItemByItemToTheChannelOfEachKind)
{
    auto stream = host::CreateHostObject<DataStream>();
    stream->WriteLong(999);  // the record starts with a reset
    ASSERT_EQ(modulecore::WriteRecordFields(FieldSample{}, stream.Get(), kSampleFields), 1);
    const Channels written = ContentsOf(stream.Get());
    EXPECT_EQ(written.longs, kDefaultChannels.longs);
    EXPECT_EQ(written.doubles, kDefaultChannels.doubles);
    EXPECT_EQ(written.strings, kDefaultChannels.strings);
}

TEST(StreamFields, ARecordReadsBackAsItWasWrittenButForFieldsNotInTheTable)
{
    auto stream = host::CreateHostObject<DataStream>();
    const FieldSample sent = Changed();
    ASSERT_EQ(modulecore::WriteRecordFields(sent, stream.Get(), kSampleFields), 1);
    FieldSample read;
    ASSERT_EQ(modulecore::ReadRecordFields(stream.Get(), kSampleFields, read), 1);
    FieldSample expected = sent;
    expected.limits[0] = 150.0;  // only entry 1 travels
    expected.notStreamed = 11;   // from the record the read starts with
    // NaN is unequal to itself, so raw is compared by its bits and then zeroed on both sides.
    // Otherwise the comparison of whole records would fail even after an exact round trip.
    EXPECT_EQ(hostexchange::Bits(read.block.raw), hostexchange::Bits(sent.block.raw));
    read.block.raw = expected.block.raw = 0.0;
    EXPECT_EQ(read, expected);
}

TEST(StreamFields, TheReadStartsFromTheGivenRecord)
{
    FieldSample start;
    start.notStreamed = -5;
    FieldSample read;
    // Without the fourth argument notStreamed would come back as 11. The temporary stream lives
    // until the end of the full expression, so the raw pointer is valid throughout the read.
    ASSERT_EQ(modulecore::ReadRecordFields(StreamWith(kDefaultChannels).Get(), kSampleFields, read, start), 1);
    EXPECT_EQ(read.notStreamed, -5);
}

TEST(StreamFields, NarrowFieldsKeepTheLowBitsOfTheirLong)
{
    // Index 1 is code and index 2 is mark, as in the table. A LONG too wide for its field is cut,
    // not refused: 0x1FF keeps 0xFF, which is -1 in a signed 8-bit member.
    Channels channels = kDefaultChannels;
    channels.longs[1] = 0x12345;  // code: 0x2345
    channels.longs[2] = 0x1FF;    // mark: -1
    FieldSample read;
    ASSERT_EQ(modulecore::ReadRecordFields(StreamWith(channels).Get(), kSampleFields, read), 1);
    EXPECT_EQ(read.code, 0x2345);
    EXPECT_EQ(read.mark, -1);
}

TEST(StreamFields, ANegativeCountReadsAsAnEmptyList)
{
    Channels channels = kDefaultChannels;
    channels.longs[3] = -3;  // numbers: no elements follow
    // Takes out 7 and -8, which leaves 3, -2, 68, -3, 1, 2. If they stayed, the reader would take
    // 7 for the count of positions.
    channels.longs.erase(channels.longs.begin() + 4, channels.longs.begin() + 6);
    FieldSample read;
    ASSERT_EQ(modulecore::ReadRecordFields(StreamWith(channels).Get(), kSampleFields, read), 1);
    EXPECT_TRUE(read.numbers.empty());
    EXPECT_EQ(read.positions, std::vector<double>{0.25});
}

// A count without the data behind it, or a stream that ends early: the record stays whole.
TEST(StreamFields, AShortStreamLeavesTheRecordAsItWas)
{
    // The three streams fail at different depths: huge at the elements of numbers, fewDoubles
    // inside the first point, where only one of its two doubles is left, and noTitle at the last
    // field, when the rest has already been read.
    Channels huge = kDefaultChannels;
    huge.longs[3] = std::numeric_limits<LONG>::max();
    Channels noTitle = kDefaultChannels;
    noTitle.strings.clear();
    Channels fewDoubles = kDefaultChannels;
    fewDoubles.doubles.resize(4);
    for (const Channels& channels : {huge, noTitle, fewDoubles}) {
        FieldSample record = Changed();
        // Changed() puts a NaN here, and with it the comparison with before would fail even for an
        // untouched record.
        record.block.raw = 1.0;
        const FieldSample before = record;
        EXPECT_EQ(modulecore::ReadRecordFields(StreamWith(channels).Get(), kSampleFields, record), 0);
        EXPECT_EQ(record, before);
    }
}

// The walks over a table: any table, and one known at compile time.
struct Walks {
    const char* what;
    // Captureless lambdas convert to these plain function pointers; they can name kSampleFields
    // because it is not a local variable.
    void (*read)(modulecore::StreamReader&, FieldSample&);
    void (*write)(modulecore::StreamWriter&, const FieldSample&);
};
const Walks kWalks[] = {
    {"any table", [](modulecore::StreamReader& r, FieldSample& s) { modulecore::ReadFields(r, s, kSampleFields); },
     [](modulecore::StreamWriter& w, const FieldSample& s) { modulecore::WriteFields(w, s, kSampleFields); }},
    {"compile-time table", [](modulecore::StreamReader& r, FieldSample& s) { modulecore::ReadFieldsOf<kSampleFields>(r, s); },
     [](modulecore::StreamWriter& w, const FieldSample& s) { modulecore::WriteFieldsOf<kSampleFields>(w, s); }},
};

TEST(StreamFields, TheFieldsReaderStopsAtTheFirstFailure)
{
    const host::CallLogging logging;
    Channels channels = kDefaultChannels;
    channels.doubles.resize(1);  // factor only: the limit fails
    for (const Walks& walk : kWalks) {
        auto stream = StreamWith(channels);
        FieldSample record = Changed();
        modulecore::StreamReader reader(stream.Get());
        walk.read(reader, record);
        EXPECT_FALSE(reader.ok()) << walk.what;
        // A walk reads straight into the record, unlike ReadRecordFields: count is the stream's 3
        // and no longer -40000, while the limit that failed keeps its 2.0.
        EXPECT_EQ(record.count, 3) << walk.what;
        EXPECT_EQ(record.factor, 0.5) << walk.what;
        EXPECT_EQ(record.limits[1], 2.0) << walk.what;
        EXPECT_TRUE(record.numbers.empty()) << walk.what;  // not reached: still Changed()'s
        // These are count, code and mark. A fourth call would be the count of numbers, which comes
        // after the failed limit.
        EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadLong), 3) << walk.what;
    }
}

TEST(StreamFields, AFailedWriteWritesNothingAfterIt)
{
    auto stream = host::CreateHostObject<DataStream>();
    // The second double is limits[1], after factor. What was written before the failure stays in
    // the stream; neither 250 nor the list counts after it arrive.
    stream->Log().FailCall(DataStream::SlotWriteDouble, 2, E_FAIL);
    EXPECT_EQ(modulecore::WriteRecordFields(FieldSample{}, stream.Get(), kSampleFields), 0);
    const Channels written = ContentsOf(stream.Get());
    EXPECT_EQ(written.longs, (std::vector<LONG>{3, -2, 68}));
    EXPECT_EQ(written.doubles, std::vector<double>{0.5});
    EXPECT_EQ(modulecore::WriteRecordFields(FieldSample{}, nullptr, kSampleFields), 0);

    for (const Walks& walk : kWalks) {
        auto failing = host::CreateHostObject<DataStream>();
        failing->Log().FailCall(DataStream::SlotWriteDouble, 2, E_FAIL);
        modulecore::StreamWriter writer(failing.Get());
        walk.write(writer, FieldSample{});
        EXPECT_FALSE(writer.ok()) << walk.what;
        const Channels kept = ContentsOf(failing.Get());
        EXPECT_EQ(kept.longs, (std::vector<LONG>{3, -2, 68})) << walk.what;
        EXPECT_EQ(kept.doubles, std::vector<double>{0.5}) << walk.what;
    }
}

// The walks over a table known at compile time move what the walks over any table move.
TEST(StreamFields, ACompileTimeTableIsWalkedItemByItem)
{
    auto stream = host::CreateHostObject<DataStream>();
    modulecore::StreamWriter defaults(stream.Get());
    modulecore::WriteFieldsOf<kSampleFields>(defaults, FieldSample{});
    ASSERT_TRUE(defaults.ok());
    const Channels written = ContentsOf(stream.Get());
    EXPECT_EQ(written.longs, kDefaultChannels.longs);
    EXPECT_EQ(written.doubles, kDefaultChannels.doubles);
    EXPECT_EQ(written.strings, kDefaultChannels.strings);

    const FieldSample sent = Changed();
    // The stream still holds the default record, so the read below also shows that a new record is
    // not simply appended after the old one.
    modulecore::StreamWriter writer(stream.Get());
    modulecore::WriteFieldsOf<kSampleFields>(writer, sent);
    FieldSample read;
    modulecore::StreamReader reader(stream.Get());
    modulecore::ReadFieldsOf<kSampleFields>(reader, read);
    ASSERT_TRUE(writer.ok() && reader.ok());
    FieldSample expected = sent;
    expected.limits[0] = 150.0;  // only entry 1 travels
    expected.notStreamed = 11;
    EXPECT_EQ(hostexchange::Bits(read.block.raw), hostexchange::Bits(sent.block.raw));
    read.block.raw = expected.block.raw = 0.0;
    EXPECT_EQ(read, expected);
}

TEST(StreamFields, EveryCheckedDoubleMustBeFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(FieldSample&, double);
    };
    const Case cases[] = {
        {"factor", [](FieldSample& s, double v) { s.factor = v; }},
        {"limit 1", [](FieldSample& s, double v) { s.limits[1] = v; }},
        {"a position", [](FieldSample& s, double v) { s.positions.push_back(v); }},
        {"a point's value", [](FieldSample& s, double v) { s.points[1].value = v; }},
        {"a point's position", [](FieldSample& s, double v) { s.points[0].position = v; }},
    };
    EXPECT_TRUE(modulecore::FieldsFinite(FieldSample{}, kSampleFields));
    for (const Case& c : cases)
        for (double bad : {std::nan(""), inf, -inf}) {
            // A fresh sample for each value, so that exactly one double is bad and the answer can
            // come from no other field.
            FieldSample s;
            c.spoil(s, bad);
            EXPECT_FALSE(modulecore::FieldsFinite(s, kSampleFields)) << c.what << " " << bad;
        }
    FieldSample passedOver;
    passedOver.limits[0] = inf;      // not in the table
    passedOver.block.raw = std::nan("");  // unchecked
    EXPECT_TRUE(modulecore::FieldsFinite(passedOver, kSampleFields));
}

}  // namespace
