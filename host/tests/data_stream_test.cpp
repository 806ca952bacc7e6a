/*
 * Exercises a host object that records longs, doubles and strings in separate channels, each with
 * its own write order and read position. Most tests use a fixture whose helpers wrap one call,
 * check its HRESULT and hand back the plain value, so a test body reads as writes followed by
 * expected reads. Where a call should fail, the tests call the stream directly, because the error
 * code and the state of the out value are then the point. Strings cross the interface as BSTRs,
 * and the caller frees both what it passed in and what it read.
 */
#include "host/objects/data_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/objects/host_object.h"
#include "host/tests/host_test_support.h"
#include "platform/com/bstr.h"

using host::DataStream;
using hosttest::TakeText;

namespace {

// GoogleTest builds a new fixture object for each test, so each starts with a new stream and no
// values or read positions carry over from the test before.
class HostDataStreamTest : public ::testing::Test {
protected:
    // The BSTR is freed when this helper returns, so a later read can only succeed if the stream
    // kept its own copy. A failed ASSERT here leaves only the helper; the calling test runs on.
    void WriteString(const char* utf8)
    {
        platform::BStr text(utf8);
        ASSERT_EQ(stream_->WriteString(text.Get()), S_OK);
    }
    // TakeText takes over the BSTR and frees it. If the read yields no string the result is
    // "<null>", which keeps a missing string apart from an empty one, read as "".
    std::string ReadString()
    {
        BSTR text = nullptr;
        EXPECT_EQ(stream_->ReadString(&text), S_OK);
        return TakeText(text);
    }
    // The start value -1 can't be a real count, so a call that returns S_OK without writing its
    // result still fails the caller's comparison.
    LONG Count(LONG channel)
    {
        LONG count = -1;
        EXPECT_EQ(stream_->GetCount(channel, &count), S_OK);
        return count;
    }
    // For reads that should succeed. A failing read is recorded as a test failure and the preset
    // -1 comes back if the stream left it alone, so tests of the end of data call the stream
    // itself.
    LONG ReadLong()
    {
        LONG value = -1;
        EXPECT_EQ(stream_->ReadLong(&value), S_OK);
        return value;
    }
    double ReadDouble()
    {
        double value = -1.0;
        EXPECT_EQ(stream_->ReadDouble(&value), S_OK);
        return value;
    }

    // Holds a reference for the whole test and releases it when the fixture is destroyed, so no
    // test needs a teardown of its own.
    platform::ComPtr<DataStream> stream_ = host::CreateHostObject<DataStream>();
};

TEST_F(HostDataStreamTest, EachChannelKeepsItsOwnWriteOrder)
{
    stream_->WriteLong(7);
    stream_->WriteDouble(0.5);
    WriteString("first");
    stream_->WriteLong(-3);
    WriteString("second");
    stream_->WriteDouble(-1.25);

    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 2);
    EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), 2);
    EXPECT_EQ(Count(STREAM_CHANNEL_STRINGS), 2);
    // Read in another order than written: each channel still gives its values in write order.
    EXPECT_EQ(ReadString(), "first");
    EXPECT_EQ(ReadDouble(), 0.5);
    EXPECT_EQ(ReadDouble(), -1.25);
    EXPECT_EQ(ReadLong(), 7);
    EXPECT_EQ(ReadString(), "second");
    EXPECT_EQ(ReadLong(), -3);
}

TEST_F(HostDataStreamTest, SeekMovesOnlyTheChannelNamed)
{
    for (LONG v : {10, 20, 30}) stream_->WriteLong(v);
    for (double v : {1.5, 2.5}) stream_->WriteDouble(v);
    EXPECT_EQ(ReadLong(), 10);
    EXPECT_EQ(ReadLong(), 20);
    EXPECT_EQ(ReadDouble(), 1.5);

    // A position is the zero-based index of the next value to read: 0 gives 10 again and 2 gives
    // 30. The doubles read in between must go on with 2.5, because their own position stays at 1.
    ASSERT_EQ(stream_->Seek(STREAM_CHANNEL_LONGS, 0), S_OK);
    EXPECT_EQ(ReadLong(), 10);
    EXPECT_EQ(ReadDouble(), 2.5);
    ASSERT_EQ(stream_->Seek(STREAM_CHANNEL_LONGS, 2), S_OK);
    EXPECT_EQ(ReadLong(), 30);
}

TEST_F(HostDataStreamTest, SeekAcceptsPositionsFromZeroToCount)
{
    stream_->WriteLong(1);
    stream_->WriteLong(2);
    struct Case {
        LONG channel;
        LONG position;
        HRESULT expected;
    };
    // With two longs written the valid positions are 0, 1 and 2, so -1 and 3 lie just outside. The
    // last two rows use channel codes on either side of the known ones, where even position 0 is
    // refused.
    const Case cases[] = {
        {STREAM_CHANNEL_LONGS, -1, E_INVALIDARG},
        {STREAM_CHANNEL_LONGS, 0, S_OK},
        {STREAM_CHANNEL_LONGS, 2, S_OK},  // just past the last value
        {STREAM_CHANNEL_LONGS, 3, E_INVALIDARG},
        {STREAM_CHANNEL_DOUBLES, 0, S_OK},  // an empty channel has position 0 only
        {STREAM_CHANNEL_DOUBLES, 1, E_INVALIDARG},
        {STREAM_CHANNEL_STRINGS, 0, S_OK},
        {0, 0, E_INVALIDARG},
        {4, 0, E_INVALIDARG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stream_->Seek(c.channel, c.position), c.expected) << c.channel << " " << c.position;
}

TEST_F(HostDataStreamTest, GetCountRejectsUnknownChannels)
{
    for (LONG channel : {-1, 0, 4}) {
        // 99 is a marker: a rejected call must leave the caller's variable as it was, not set it
        // to 0.
        LONG count = 99;
        EXPECT_EQ(stream_->GetCount(channel, &count), E_INVALIDARG) << channel;
        EXPECT_EQ(count, 99);
    }
}

TEST_F(HostDataStreamTest, ReadPastTheEndFailsAndLeavesTheValue)
{
    stream_->WriteLong(5);
    stream_->WriteDouble(2.0);
    WriteString("only");
    EXPECT_EQ(ReadLong(), 5);
    EXPECT_EQ(ReadDouble(), 2.0);
    EXPECT_EQ(ReadString(), "only");

    LONG longValue = 77;
    double doubleValue = 7.7;
    BSTR text = platform::AllocBstr("stale");
    // ReadString overwrites the out pointer with null when it fails and does not free what was
    // there. This second pointer keeps the old BSTR reachable so that the test can free it.
    BSTR stale = text;
    EXPECT_EQ(stream_->ReadLong(&longValue), E_FAIL);
    EXPECT_EQ(stream_->ReadDouble(&doubleValue), E_FAIL);
    EXPECT_EQ(stream_->ReadString(&text), E_FAIL);
    // The failure rules differ by type: numbers keep the caller's value, while the string pointer
    // becomes null, so a caller who frees it afterwards does no harm.
    EXPECT_EQ(longValue, 77);
    EXPECT_EQ(doubleValue, 7.7);
    EXPECT_EQ(text, nullptr);
    SysFreeString(stale);

    // The failed read left the position at the end: a value written now is the next read.
    stream_->WriteLong(6);
    EXPECT_EQ(ReadLong(), 6);
}

TEST_F(HostDataStreamTest, ResetEmptiesAndRewindsEveryChannel)
{
    stream_->WriteLong(1);
    stream_->WriteDouble(1.0);
    WriteString("old");
    // Moves the long and double positions to 1 and leaves the strings at 0. If Reset dropped the
    // values but kept the positions, the single long written afterwards would sit at index 0,
    // behind the reader, and the read of 2 would fail.
    ReadLong();
    ReadDouble();

    ASSERT_EQ(stream_->Reset(), S_OK);
    for (LONG channel : {STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES, STREAM_CHANNEL_STRINGS})
        EXPECT_EQ(Count(channel), 0) << channel;
    LONG value = 0;
    EXPECT_EQ(stream_->ReadLong(&value), E_FAIL);

    stream_->WriteLong(2);
    stream_->WriteDouble(3.0);
    WriteString("new");
    EXPECT_EQ(ReadLong(), 2);
    EXPECT_EQ(ReadDouble(), 3.0);
    EXPECT_EQ(ReadString(), "new");
}

// Far more values than a new stream has room for: every channel grows and keeps them all in
// order; after a Reset the values of before are gone, though their storage is kept.
TEST_F(HostDataStreamTest, LongRecordsKeepEveryValueAndResetForgetsThem)
{
    // Three different counts, so that a count or limit taken from the wrong channel shows up.
    constexpr LONG kLongs = 1000;
    constexpr LONG kDoubles = 700;
    constexpr LONG kStrings = 300;
    for (LONG i = 0; i < kLongs; ++i) ASSERT_EQ(stream_->WriteLong(7 * i - 3), S_OK);
    // Whole numbers plus 0.25 are exact in binary at this size, so the values read back can be
    // compared for equality without a tolerance.
    for (LONG i = 0; i < kDoubles; ++i) ASSERT_EQ(stream_->WriteDouble(i + 0.25), S_OK);
    for (LONG i = 0; i < kStrings; ++i) WriteString(("s" + std::to_string(i)).c_str());

    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), kLongs);
    EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), kDoubles);
    EXPECT_EQ(Count(STREAM_CHANNEL_STRINGS), kStrings);
    // ASSERT ends the test at the first wrong value; after one slip in the order nearly every
    // later value would be reported too.
    for (LONG i = 0; i < kLongs; ++i) ASSERT_EQ(ReadLong(), 7 * i - 3) << i;
    for (LONG i = 0; i < kDoubles; ++i) ASSERT_EQ(ReadDouble(), i + 0.25) << i;
    for (LONG i = 0; i < kStrings; ++i) ASSERT_EQ(ReadString(), "s" + std::to_string(i)) << i;
    LONG value = 0;
    EXPECT_EQ(stream_->ReadLong(&value), E_FAIL);
    EXPECT_EQ(stream_->Seek(STREAM_CHANNEL_LONGS, kLongs + 1), E_INVALIDARG);

    ASSERT_EQ(stream_->Reset(), S_OK);
    stream_->WriteLong(11);
    stream_->WriteDouble(-2.5);
    EXPECT_EQ(Count(STREAM_CHANNEL_LONGS), 1);
    EXPECT_EQ(Count(STREAM_CHANNEL_DOUBLES), 1);
    EXPECT_EQ(Count(STREAM_CHANNEL_STRINGS), 0);
    // One long is recorded now, so 0 and 1 are the valid positions. Position 2 would still fall
    // within the storage kept from the 1000 earlier values, so the limit has to come from the
    // current count.
    EXPECT_EQ(stream_->Seek(STREAM_CHANNEL_LONGS, 2), E_INVALIDARG);
    EXPECT_EQ(ReadLong(), 11);
    EXPECT_EQ(ReadDouble(), -2.5);
    value = 0;
    EXPECT_EQ(stream_->ReadLong(&value), E_FAIL);
    EXPECT_EQ(value, 0);
    BSTR text = nullptr;
    EXPECT_EQ(stream_->ReadString(&text), E_FAIL);
    EXPECT_EQ(text, nullptr);
}

// A stream released gives its storage to the next one made on the thread: the new stream
// starts empty all the same, and the released one's values are not readable through it.
TEST(HostDataStreamReuse, AStreamMadeAfterAnotherWasReleasedStartsEmpty)
{
    for (int round = 0; round < 3; ++round) {
        // The pointer goes out of scope at the end of each round, so rounds 1 and 2 create their
        // stream just after another was released.
        auto stream = host::CreateHostObject<DataStream>();
        for (LONG channel : {STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES, STREAM_CHANNEL_STRINGS}) {
            LONG count = -1;
            ASSERT_EQ(stream->GetCount(channel, &count), S_OK);
            EXPECT_EQ(count, 0) << "round " << round << ", channel " << channel;
        }
        LONG value = 5;
        EXPECT_EQ(stream->ReadLong(&value), E_FAIL);
        EXPECT_EQ(value, 5);
        double number = 0.5;
        EXPECT_EQ(stream->ReadDouble(&number), E_FAIL);
        BSTR text = nullptr;
        EXPECT_EQ(stream->ReadString(&text), E_FAIL);
        LONG atEnd = 0;
        EXPECT_EQ(stream->GetEndOfLongs(&atEnd), S_OK);
        EXPECT_EQ(atEnd, 1);

        // Values of this round, read back in order; then the stream goes.
        for (LONG i = 0; i < 200; ++i) ASSERT_EQ(stream->WriteLong(round * 1000 + i), S_OK);
        ASSERT_EQ(stream->WriteDouble(round + 0.5), S_OK);
        platform::BStr written("round");
        ASSERT_EQ(stream->WriteString(written.Get()), S_OK);
        // Index 199 is the last of the 200 values. The rounds use separate ranges, 0 to 199, 1000
        // to 1199 and 2000 to 2199, so a leftover from an earlier round can't pass for the value
        // expected here; round 2 must give 2199.
        ASSERT_EQ(stream->Seek(STREAM_CHANNEL_LONGS, 199), S_OK);
        ASSERT_EQ(stream->ReadLong(&value), S_OK);
        EXPECT_EQ(value, round * 1000 + 199);
    }
}

TEST_F(HostDataStreamTest, EndOfDataFollowsTheReadPositionOfItsChannel)
{
    // Gives the two flags as {longs, doubles}: 1 when the next read of that channel would fail, 0
    // while a value is left.
    auto ends = [&] {
        LONG longs = -1;
        LONG doubles = -1;
        EXPECT_EQ(stream_->GetEndOfLongs(&longs), S_OK);
        EXPECT_EQ(stream_->GetEndOfDoubles(&doubles), S_OK);
        return std::vector<LONG>{longs, doubles};
    };
    EXPECT_EQ(ends(), (std::vector<LONG>{1, 1}));  // empty stream

    WriteString("strings do not count");
    EXPECT_EQ(ends(), (std::vector<LONG>{1, 1}));

    stream_->WriteLong(4);
    EXPECT_EQ(ends(), (std::vector<LONG>{0, 1}));
    stream_->WriteDouble(4.0);
    EXPECT_EQ(ends(), (std::vector<LONG>{0, 0}));

    ReadLong();
    EXPECT_EQ(ends(), (std::vector<LONG>{1, 0}));
    ReadDouble();
    EXPECT_EQ(ends(), (std::vector<LONG>{1, 1}));

    // Seeking back turns the flag from 1 to 0 again, so it follows from position and count and is
    // not a mark set once the end was reached.
    stream_->Seek(STREAM_CHANNEL_DOUBLES, 0);
    EXPECT_EQ(ends(), (std::vector<LONG>{1, 0}));
}

TEST_F(HostDataStreamTest, StringsRoundTripNonAsciiText)
{
    // The empty text must come back as "" and not as the "<null>" that ReadString gives for a null
    // BSTR.
    const char* texts[] = {
        "Stütze Ø 200 – σ ≤ 235 N/mm²",
        "柱の座屈長さ",
        "\xF0\x9D\x9C\x8E outside the basic plane",  // U+1D70E, a surrogate pair in UTF-16
        "",
    };
    for (const char* text : texts) WriteString(text);  // each BStr is freed right after the write
    for (const char* text : texts) EXPECT_EQ(ReadString(), text);
}

TEST_F(HostDataStreamTest, StringKeepsEmbeddedZeroCharacters)
{
    const OLECHAR raw[] = {u'a', 0, u'b'};
    // The length is passed explicitly, so the zero counts as a character. A copy that stopped at
    // the first zero would keep only "a", with length 1 instead of 3.
    BSTR written = SysAllocStringLen(raw, 3);
    ASSERT_EQ(stream_->WriteString(written), S_OK);
    SysFreeString(written);

    BSTR read = nullptr;
    ASSERT_EQ(stream_->ReadString(&read), S_OK);
    // Must hold before the next line, which reads three characters from the pointer whatever the
    // string's real length.
    ASSERT_EQ(SysStringLen(read), 3u);
    EXPECT_EQ(std::u16string(read, 3), std::u16string(raw, 3));
    SysFreeString(read);
}

TEST_F(HostDataStreamTest, NullStringIsStoredAsEmpty)
{
    ASSERT_EQ(stream_->WriteString(nullptr), S_OK);
    EXPECT_EQ(Count(STREAM_CHANNEL_STRINGS), 1);
    BSTR read = nullptr;
    ASSERT_EQ(stream_->ReadString(&read), S_OK);
    ASSERT_NE(read, nullptr);  // a real, empty BSTR
    EXPECT_EQ(SysStringLen(read), 0u);
    SysFreeString(read);
}

TEST_F(HostDataStreamTest, NullOutPointersFailWithoutMovingTheReadPosition)
{
    stream_->WriteLong(1);
    stream_->WriteDouble(1.0);
    WriteString("s");
    // Wrapped as functions so that one loop can run them all and name the failing call by its
    // index.
    const std::vector<std::function<HRESULT()>> calls = {
        [&] { return stream_->GetCount(STREAM_CHANNEL_LONGS, nullptr); },
        [&] { return stream_->ReadLong(nullptr); },
        [&] { return stream_->ReadDouble(nullptr); },
        [&] { return stream_->ReadString(nullptr); },
        [&] { return stream_->GetEndOfLongs(nullptr); },
        [&] { return stream_->GetEndOfDoubles(nullptr); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_POINTER) << "call " << i;
    // The first value of each channel is still the next one, so the null check comes before the
    // position is advanced.
    EXPECT_EQ(ReadLong(), 1);
    EXPECT_EQ(ReadDouble(), 1.0);
    EXPECT_EQ(ReadString(), "s");
}

TEST_F(HostDataStreamTest, LogsEveryCallWithItsInputs)
{
    stream_->Log().StartLogging();
    stream_->Reset();
    stream_->WriteLong(-12);
    stream_->WriteDouble(0.1);
    WriteString("Größe");
    stream_->Seek(STREAM_CHANNEL_STRINGS, 0);
    stream_->Seek(9, 0);  // failed calls are logged too
    LONG value = 0;
    stream_->ReadLong(&value);

    // Inputs are logged as text: strings in quotes, several arguments joined by a comma and a
    // space, and an empty text for calls without inputs. ReadLong has only an out pointer, so it
    // logs none. 0.1 appears in its short form, not with the digits of its binary value.
    const std::vector<host::Call> expected = {
        {DataStream::SlotReset, ""},
        {DataStream::SlotWriteLong, "-12"},
        {DataStream::SlotWriteDouble, "0.1"},
        {DataStream::SlotWriteString, "\"Größe\""},
        {DataStream::SlotSeek, "3, 0"},
        {DataStream::SlotSeek, "9, 0"},
        {DataStream::SlotReadLong, ""},
    };
    EXPECT_EQ(stream_->Log().Calls(), expected);
}

TEST_F(HostDataStreamTest, AnswersItsInterfaceAndItsBases)
{
    // The pointer is declared inside the loop, so the reference gained from each successful query
    // is released before the next.
    for (const IID& iid : {HostDataStream::iid, IDispatch::iid, IUnknown::iid}) {
        platform::ComPtr<IUnknown> found;
        EXPECT_EQ(stream_->QueryInterface(iid, found.OutVoid()), S_OK);
    }
}

}  // namespace
