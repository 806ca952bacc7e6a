/*
 * Checks the bytes CArchive stores and loads, and the Exchange functions that build whole records
 * on top of it. An archive made without arguments stores, and one made from bytes loads. Once an
 * operation fails, the archive stays failed and later ones have no effect beyond zeroing what they
 * should have loaded. The record tests run one field function, SampleFields, in both directions
 * through SerializeRecord, and check that a load cut short does not touch the record.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/archive.h"
#include "platform/text/archive_exchange.h"

namespace {

using Bytes = std::vector<BYTE>;

// Byte images worked by hand: two's complement and IEEE 754 binary64, least significant first.
TEST(CArchiveStore, WritesLittleEndian)
{
    CArchive archive;
    // The braces fix each operand's type, and the type decides the width: 2 bytes for SHORT, 4 for
    // LONG, 8 for double.
    archive << SHORT{-2} << LONG{0x01020304} << 1.0 << -2.5;
    EXPECT_TRUE(archive.IsStoring());
    EXPECT_TRUE(archive.IsGood());
    const Bytes expected{0xFE, 0xFF,                                       // -2
                         0x04, 0x03, 0x02, 0x01,                           // 0x01020304
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,   // 1.0 = 0x3FF0...
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0};  // -2.5 = 0xC004...
    EXPECT_EQ(archive.Bytes(), expected);
}

TEST(CArchiveLoad, ReadsWhatWasStored)
{
    CArchive out;
    // 0.1 has no exact binary form, so finding it equal after loading shows that the bits came
    // through unrounded.
    out << SHORT{-32768} << LONG{-1} << 0.1;
    const BYTE block[3] = {7, 8, 9};
    out.Write(block, 3);

    CArchive in(out.Bytes());
    EXPECT_TRUE(in.IsLoading());
    SHORT s = 0;
    LONG l = 0;
    double d = 0.0;
    BYTE read[3] = {};
    in >> s >> l >> d;
    EXPECT_EQ(in.Read(read, 3), 3u);
    EXPECT_TRUE(in.IsGood());
    EXPECT_EQ(s, -32768);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(Bytes(read, read + 3), (Bytes{7, 8, 9}));
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(CArchiveLoad, ShortReadFailsAndEveryLaterReadIsZero)
{
    CArchive in(Bytes{0x01, 0x02, 0x03, 0x04, 0x05});
    LONG first = 0;
    // Starts at 99 so that the zero below is seen to be written by the failed read.
    LONG second = 99;
    SHORT third = 99;
    in >> first >> second;
    EXPECT_EQ(first, 0x04030201);
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(second, 0);
    in >> third;
    EXPECT_EQ(third, 0);
    // first took four of the five bytes; the short read of second used up the last one.
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(CArchiveLoad, RawReadAnswersTheBytesItCopied)
{
    CArchive in(Bytes{1, 2});
    BYTE read[4] = {9, 9, 9, 9};
    EXPECT_EQ(in.Read(read, 4), 2u);
    EXPECT_FALSE(in.IsGood());
    // A raw read keeps the part it got and leaves the rest of the buffer alone, where a typed read
    // gives zero.
    EXPECT_EQ(Bytes(read, read + 4), (Bytes{1, 2, 9, 9}));
    EXPECT_EQ(in.Read(read, 1), 0u);
}

TEST(CArchive, OperationOfTheWrongDirectionFails)
{
    CArchive out;
    SHORT s = 5;
    out >> s;
    EXPECT_FALSE(out.IsGood());
    EXPECT_EQ(s, 0);
    // The failed load above also stops later stores, so nothing is written.
    out << SHORT{1};
    EXPECT_TRUE(out.Bytes().empty());

    CArchive in(Bytes{1, 0});
    in << SHORT{1};
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(in.Bytes(), (Bytes{1, 0}));
    in >> s;  // a failed archive reads nothing more, although its bytes remain
    EXPECT_EQ(s, 0);
    EXPECT_EQ(in.Remaining(), 2u);
}

// A null pointer is accepted as long as the count is zero, even when no data is left.
TEST(CArchive, EmptyRawBlocksKeepTheArchiveGood)
{
    CArchive out;
    out.Write(nullptr, 0);
    EXPECT_TRUE(out.IsGood());
    CArchive in(Bytes{});
    EXPECT_EQ(in.Read(nullptr, 0), 0u);
    EXPECT_TRUE(in.IsGood());
}

struct Sample {
    SHORT Kind = 0;
    std::string Name;
    std::vector<std::pair<LONG, double>> Points;
    std::array<double, 2> Limits{};

    bool operator==(const Sample&) const = default;
};

// Serves storing and loading alike, as the archive's direction decides which way each field moves.
// The order of the calls is the byte layout, so moving one changes the format.
void SampleFields(CArchive& archive, Sample& sample)
{
    Exchange(archive, sample.Kind);
    Exchange(archive, sample.Name);
    Exchange(archive, sample.Points);
    Exchange(archive, sample.Limits);
}

// Takes a copy because SampleFields needs a record it may write to, and kSample is const.
Bytes Stored(Sample sample)
{
    CArchive out;
    SerializeRecord(out, sample, SampleFields);
    return out.Bytes();
}

const Sample kSample{3, "IPE 300", {{1, 0.5}, {-2, 1.25}}, {0.25, 4.0}};

TEST(ArchiveExchange, StoresCountsAndLengthsBeforeTheirElements)
{
    // The empty braces give two zero limits. The array's size is fixed, so no count goes before
    // it, unlike the name and the points.
    const Bytes bytes = Stored({7, "ab", {{5, 1.0}}, {}});
    const Bytes expected{0x07, 0x00,                                            // Kind
                         0x02, 0x00, 0x00, 0x00, 'a', 'b',                      // Name
                         0x01, 0x00, 0x00, 0x00,                                // one point
                         0x05, 0x00, 0x00, 0x00,                                // 5
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,        // 1.0
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};       // two limits
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveExchange, LoadsWhatWasStored)
{
    CArchive in(Stored(kSample));
    Sample loaded;
    SerializeRecord(in, loaded, SampleFields);
    EXPECT_TRUE(in.IsGood());
    EXPECT_EQ(loaded, kSample);
    EXPECT_EQ(in.Remaining(), 0u);
}

// Every cut of the archive short of its end leaves the record as it was.
TEST(ArchiveExchange, TruncatedArchiveLeavesTheRecordUnchanged)
{
    const Bytes bytes = Stored(kSample);
    // Differs from kSample in every field and holds no zeros, so a partly loaded or zeroed field
    // would show.
    const Sample before{9, "kept", {{4, 4.0}}, {1.0, 2.0}};
    // kSample takes 2 + 11 + 28 + 16 = 57 bytes, so the cuts run from 0 to 56. At 56 a single byte
    // of the last limit is missing, and still no field may change.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        CArchive in(std::span<const BYTE>(bytes.data(), size));
        Sample record = before;
        SerializeRecord(in, record, SampleFields);
        EXPECT_FALSE(in.IsGood()) << size;
        EXPECT_EQ(record, before) << size;
    }
}

TEST(ArchiveExchange, NegativeCountLoadsAsEmpty)
{
    // The four bytes are a count of -1. It clears the old values and is not treated as a failure.
    CArchive in(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    std::vector<LONG> values{1, 2};
    Exchange(in, values);
    EXPECT_TRUE(in.IsGood());
    EXPECT_TRUE(values.empty());
}

TEST(ArchiveExchange, CountOrLengthBeyondTheDataFails)
{
    CArchive vectorIn(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00});  // 2^31 - 1 shorts, one given
    std::vector<SHORT> values;
    Exchange(vectorIn, values);
    EXPECT_FALSE(vectorIn.IsGood());
    // Loading stops at the first element that is not there. Exchange by itself keeps what it read;
    // leaving the old value in place is the work of SerializeRecord.
    EXPECT_EQ(values, std::vector<SHORT>{1});

    CArchive textIn(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 'x'});
    std::string text;
    Exchange(textIn, text);
    EXPECT_FALSE(textIn.IsGood());
    // Keeping the one byte or dropping it are both accepted, but not a text of the claimed length.
    EXPECT_LE(text.size(), 1u);
}

}  // namespace
