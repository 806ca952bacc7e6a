/*
 * Checks a table of named keys bound to fields of a record, with values carried in a DataStream
 * that keeps longs, doubles and strings in separate channels. A name is matched to an id, the id
 * to a binding in kBindings, and the binding moves the value, through a code map where it has one.
 * The fixture gives each test a new stream and a default Sample. The tests then compare the whole
 * record, the channel contents or the logged calls, so a partial change shows as well as a wrong
 * result. Failures are planted through the stream's log, by slot and call number.
 */
#include "common/modulecore/param_key_access.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using host::DataStream;
using modulecore::kAnyParamCode;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using modulecore::ParamKeyAccess;
using modulecore::ParamKeyBinding;

// The default code 7 is none of the codes that kOnPut can store (10, 20 or 99), so a record still
// holding 7 was not written.
struct Sample {
    SHORT code = 7;
    LONG count = 0;
    double factor = 1.0;

    // Compares all three fields, so a test can assert that a failed call left the whole record
    // alone.
    bool operator==(const Sample&) const = default;
};

// Rows read from left to right: host value 1 is stored as 10 and 2 as 20. kGet holds the same
// pairs turned round, so a listed value survives a put followed by a get.
constexpr ParamCodeRow kPut[] = {{1, 10}, {2, 20}};
constexpr ParamCodeRow kGet[] = {{10, 1}, {20, 2}};
// Host values 0..5: 1 and 2 listed, 0 and 3..5 the fallback, anything else refused.
constexpr ParamCodeMap kOnPut{{0, 5}, kPut, 99};
// Any stored code is within the domain, so a code without a row, such as 99, is written as -1
// instead of failing the get.
constexpr ParamCodeMap kOnGet{kAnyParamCode, kGet, -1};

// Out of table order on purpose; 191 is the id the table lists twice.
constexpr std::array kBindings = {
    modulecore::DoubleParam<Sample, &Sample::factor>(27),               // "UppFlangeCoef"
    modulecore::LongParam<Sample, &Sample::code>(2, &kOnPut, &kOnGet),  // "BracedY"
    modulecore::LongParam<Sample, &Sample::count>(191),                 // "LEffectZ"
};
constexpr ParamKeyAccess<Sample> kAccess{kBindings};

// Seeks the string channel back to 0 before reading, so the result doesn't depend on where the
// position stood. The seek is logged too, so a test that checks the seeks must do so before
// calling this.
std::vector<std::string> StringsOf(DataStream* stream)
{
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    stream->Seek(STREAM_CHANNEL_STRINGS, 0);
    std::vector<std::string> texts;
    for (LONG i = 0; i < count; ++i) {
        platform::BStr text;
        stream->ReadString(text.Out());
        texts.push_back(text.ToUtf8());
    }
    return texts;
}

LONG CountOf(DataStream* stream, LONG channel)
{
    // Starting from -1 keeps a count that was not filled in from passing for an empty channel.
    LONG count = -1;
    stream->GetCount(channel, &count);
    return count;
}

class ParamKeyAccessTest : public ::testing::Test {
protected:
    // Declared before the stream because members are built in order: logging is in force when the
    // stream is created, and ends after the stream member is gone.
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    platform::ComPtr<DataStream> stream = host::CreateHostObject<DataStream>();
    Sample record;
};

TEST_F(ParamKeyAccessTest, ListsSupportedRowsInTableOrder)
{
    ASSERT_EQ(kAccess.ListKeys(stream.Get()), 1);
    // The order comes from the ids in the table (2, 27, 191), not from kBindings (27, 2, 191). One
    // binding for 191 gives two names, since two rows carry that id.
    EXPECT_EQ(StringsOf(stream.Get()), (std::vector<std::string>{"BracedY", "UppFlangeCoef", "LEffectZ", "LEffectZ"}));
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReset), 0);  // the caller resets
}

TEST_F(ParamKeyAccessTest, ListStopsAtTheFirstFailedWrite)
{
    // The second write fails, so the first name is already in the stream. It stays there: the
    // result 0 doesn't mean that the stream is unchanged.
    stream->Log().FailCall(DataStream::SlotWriteString, 2, E_FAIL);
    EXPECT_EQ(kAccess.ListKeys(stream.Get()), 0);
    EXPECT_EQ(StringsOf(stream.Get()), (std::vector<std::string>{"BracedY"}));
}

TEST_F(ParamKeyAccessTest, SupportedIdsOnly)
{
    EXPECT_EQ(kAccess.IsKeySupported(2), 1);
    EXPECT_EQ(kAccess.IsKeySupported(191), 1);
    EXPECT_EQ(kAccess.IsKeySupported(27), 1);
    // Id 0 belongs to a row of the key table but has no binding here, and -1 is the id of the end
    // row; neither counts as supported.
    EXPECT_EQ(kAccess.IsKeySupported(0), 0);
    EXPECT_EQ(kAccess.IsKeySupported(-1), 0);
}

TEST_F(ParamKeyAccessTest, PutAndGetRewindAllThreeChannelsFirst)
{
    stream->WriteLong(2);
    stream->ReadLong(&record.count);  // channel 1 past its only value
    // The only long has been read already, so this put works just because of the rewind to 0. It
    // reads the 2 again, and kPut turns it into 20.
    ASSERT_EQ(kAccess.SetByKey("BracedY", stream.Get(), record), 1);
    EXPECT_EQ(record.code, 20);
    ASSERT_EQ(kAccess.GetByKey("BracedY", stream.Get(), record), 1);
    // Three seeks for the put and three for the get, though the key uses the long channel alone.
    EXPECT_EQ(stream->Log().ArgsOf(DataStream::SlotSeek),
              (std::vector<std::string>{"1, 0", "2, 0", "3, 0", "1, 0", "2, 0", "3, 0"}));
    // The first "2" is the test's own write; the second is the get, which turns 20 back into 2.
    EXPECT_EQ(stream->Log().ArgsOf(DataStream::SlotWriteLong), (std::vector<std::string>{"2", "2"}));
}

TEST_F(ParamKeyAccessTest, ConversionTablesFallBackOutsideTheirRows)
{
    // 3 lies in the domain 0..5 but has no row, so it is stored as the fallback 99. That code has
    // no row in kGet either, and comes back as -1, not as 3.
    stream->WriteLong(3);
    ASSERT_EQ(kAccess.SetByKey("BracedY", stream.Get(), record), 1);
    EXPECT_EQ(record.code, 99);
    // Drops the 3, so that the long read below can only be the one the get wrote.
    stream->Reset();
    ASSERT_EQ(kAccess.GetByKey("BracedY", stream.Get(), record), 1);
    LONG written = 0;
    stream->ReadLong(&written);
    EXPECT_EQ(written, -1);
}

TEST_F(ParamKeyAccessTest, PutMapTakesItsDomainAndRefusesEveryOtherValue)
{
    constexpr LONG kMin = std::numeric_limits<LONG>::min();
    constexpr LONG kMax = std::numeric_limits<LONG>::max();
    const struct {
        LONG value;
        modulecore::ParamPutResult result;
        SHORT stored;  // the code the record holds afterwards; 7 is the untouched default
    } cases[] = {
        {kMin, modulecore::kParamPutRefused, 7}, {-1, modulecore::kParamPutRefused, 7},
        {0, modulecore::kParamPutDone, 99},      {1, modulecore::kParamPutDone, 10},
        {2, modulecore::kParamPutDone, 20},      {5, modulecore::kParamPutDone, 99},
        {6, modulecore::kParamPutRefused, 7},    {kMax, modulecore::kParamPutRefused, 7},
    };
    // Values on both sides of each bound (-1 and 0, 5 and 6) fix the domain as inclusive, and the
    // extremes of LONG show that it holds over the whole type.
    for (const auto& c : cases) {
        record = Sample{};
        stream->Reset();
        stream->WriteLong(c.value);
        EXPECT_EQ(kAccess.SetByKey("BracedY", stream.Get(), record), c.result) << c.value;
        // Built from the defaults with only the code changed, so the comparison also catches a
        // stray write to count or factor.
        Sample expected;
        expected.code = c.stored;
        EXPECT_EQ(record, expected) << c.value;
    }
}

TEST_F(ParamKeyAccessTest, AGetMapWithoutACodeForTheRecordFailsAndWritesNothing)
{
    // Static storage is needed because the constexpr binding below takes this map's address. The
    // domain 10..20 makes 20 the last code accepted: it is written as 2, while 21 fails instead of
    // falling back to 0.
    static constexpr ParamCodeMap kNarrowGet{{10, 20}, kGet, 0};
    static constexpr std::array kNarrow = {modulecore::LongParam<Sample, &Sample::code>(2, nullptr, &kNarrowGet)};
    constexpr ParamKeyAccess<Sample> narrow{kNarrow};
    record.code = 20;
    ASSERT_EQ(narrow.GetByKey("BracedY", stream.Get(), record), 1);
    record.code = 21;
    EXPECT_EQ(narrow.GetByKey("BracedY", stream.Get(), record), 0);
    EXPECT_EQ(stream->Log().ArgsOf(DataStream::SlotWriteLong), (std::vector<std::string>{"2"}));
}

TEST_F(ParamKeyAccessTest, AFailedSeekFailsAndChangesNothing)
{
    // A put or get seeks three channels in turn, so the loop fails each seek once. Even a failed
    // seek on a channel that this key doesn't use must stop the call.
    for (int nth : {1, 2, 3}) {
        auto failing = host::CreateHostObject<DataStream>();
        failing->WriteDouble(2.5);
        failing->Log().FailCall(DataStream::SlotSeek, nth, E_FAIL);
        Sample before = record;
        EXPECT_EQ(kAccess.SetByKey("UppFlangeCoef", failing.Get(), record), 0) << nth;
        EXPECT_EQ(record, before);
        // Clear empties the log and restarts the call count but keeps the planted fault, so the
        // get meets it at the same nth seek.
        failing->Log().Clear();
        EXPECT_EQ(kAccess.GetByKey("UppFlangeCoef", failing.Get(), record), 0) << nth;
        // The one double is the 2.5 written at the start, so the failed get added nothing.
        EXPECT_EQ(CountOf(failing.Get(), STREAM_CHANNEL_DOUBLES), 1) << nth;
    }
}

TEST_F(ParamKeyAccessTest, AFailedReadChangesNothing)
{
    const Sample before = record;
    stream->WriteLong(1);  // a long where a double is wanted
    EXPECT_EQ(kAccess.SetByKey("UppFlangeCoef", stream.Get(), record), 0);
    // The put above reads a double, so the first ReadLong is the one for "BracedY". It fails
    // although a long is there to be read.
    stream->Log().FailCall(DataStream::SlotReadLong, 1, E_FAIL);
    EXPECT_EQ(kAccess.SetByKey("BracedY", stream.Get(), record), 0);
    EXPECT_EQ(record, before);
}

TEST_F(ParamKeyAccessTest, NonFiniteDoublesAreRefused)
{
    const Sample before = record;
    const double inf = std::numeric_limits<double>::infinity();
    // The result is the plain failure 0, not the refusal given to a long outside its map's domain.
    for (double bad : {std::nan(""), inf, -inf}) {
        stream->Reset();
        stream->WriteDouble(bad);
        EXPECT_EQ(kAccess.SetByKey("UppFlangeCoef", stream.Get(), record), 0);
        EXPECT_EQ(record, before);
    }
}

TEST_F(ParamKeyAccessTest, AFailedWriteFails)
{
    stream->Log().FailCall(DataStream::SlotWriteDouble, 1, E_FAIL);
    EXPECT_EQ(kAccess.GetByKey("UppFlangeCoef", stream.Get(), record), 0);
}

TEST_F(ParamKeyAccessTest, AKnownUnsupportedKeyIsAcceptedAndMovesNoValue)
{
    // "CurveY" has a row in the key table but no binding here. Both channels hold a value, so a
    // put that wrongly moved one would have something to take.
    stream->WriteLong(5);
    stream->WriteDouble(5.0);
    const Sample before = record;
    EXPECT_EQ(kAccess.SetByKey("CurveY", stream.Get(), record), 1);
    EXPECT_EQ(record, before);
    EXPECT_EQ(kAccess.GetByKey("CurveY", stream.Get(), record), 1);
    EXPECT_EQ(stream->Log().CountOf(DataStream::SlotReadLong) + stream->Log().CountOf(DataStream::SlotReadDouble), 0);
    // The counts are still those of the test's own two writes, so the get reported success without
    // writing a value.
    EXPECT_EQ(CountOf(stream.Get(), STREAM_CHANNEL_LONGS), 1);
    EXPECT_EQ(CountOf(stream.Get(), STREAM_CHANNEL_DOUBLES), 1);
    EXPECT_EQ(CountOf(stream.Get(), STREAM_CHANNEL_STRINGS), 0);
}

TEST_F(ParamKeyAccessTest, UnknownNamesAndNullStreamsFail)
{
    stream->WriteLong(1);
    const Sample before = record;
    // Names must match exactly: a different case or a trailing space is a miss. The empty name is
    // that of the table's end row, which must not be found as a key.
    for (const char* name : {"bracedY", "BracedY ", "", "NoSuchKey"}) {
        EXPECT_EQ(kAccess.SetByKey(name, stream.Get(), record), 0) << name;
        EXPECT_EQ(kAccess.GetByKey(name, stream.Get(), record), 0) << name;
    }
    EXPECT_EQ(record, before);
    EXPECT_EQ(CountOf(stream.Get(), STREAM_CHANNEL_LONGS), 1);
    EXPECT_EQ(kAccess.SetByKey("BracedY", nullptr, record), 0);
    EXPECT_EQ(kAccess.GetByKey("BracedY", nullptr, record), 0);
    EXPECT_EQ(kAccess.ListKeys(nullptr), 0);
}

}  // namespace
