/*
 * Checks the stream form of a buckling axis block, whose longs and doubles travel in two separate
 * channels. The first long chooses between two layouts: at -1112 or below it is a mark, followed
 * by items with counted lists and the full settings; above that it is already the first item's
 * flag in a shorter layout. Hand-built channels show how both are read, and blocks written and
 * read back show that the current layout keeps its content. A failing read returns 0 and leaves
 * what it had read so far.
 */
#include "common/codefw/buck_axis_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/codefw/tests/memb_def_test_support.h"

namespace {

using codefw::BuckAxisBlock;
using codefw::ReadBuckAxisBlock;
using codefw::WriteBuckAxisBlock;
using membdeftest::Channels;
using membdeftest::ContentsOf;
using membdeftest::StreamWith;

// A block starting with first: marked blocks with empty lists and all seven settings, unmarked
// ones with number 50 + i for item i and four settings.
Channels BlockStartingWith(LONG first, bool marked)
{
    Channels block;
    for (int i = 0; i < 6; ++i) {
        // Without a mark, first stands where item 1's flag is read; with one, it precedes the
        // items. The fourth long is a list count of 0 when marked, but the item's single number
        // when not.
        const LONG has = i == 0 && !marked ? first : 0;
        if (marked && i == 0) block.longs.push_back(first);
        block.longs.insert(block.longs.end(), {has, 2, 3, marked ? 0 : 50 + i});
        block.doubles.insert(block.doubles.end(), {10.0 + i, 20.0 + i});
    }
    block.longs.insert(block.longs.end(), {4, 5});
    block.doubles.insert(block.doubles.end(), {0.1, 0.2});
    if (marked) {
        block.doubles.insert(block.doubles.end(), {0.3, 0.4});
        block.longs.push_back(7);
    }
    return block;
}

TEST(BuckAxisStreamTest, MarkFromMinus1112SelectsTheLayout)
{
    struct Case {
        LONG first;
        bool marked;
    };
    const Case cases[] = {
        {-1112, true},
        {-1113, true},  // a later block version reads the same items
        {std::numeric_limits<LONG>::min(), true},
        {-1111, false},
        {0, false},
        {1, false},
    };
    for (const Case& c : cases) {
        auto stream = StreamWith(BlockStartingWith(c.first, c.marked));
        BuckAxisBlock block;
        ASSERT_EQ(ReadBuckAxisBlock(block, stream.Get()), 1) << c.first;
        EXPECT_EQ(block.itemKindA[5], 2) << c.first;
        EXPECT_EQ(block.itemKindB[0], 3) << c.first;
        EXPECT_EQ(block.itemValue2[5], 25.0) << c.first;
        if (c.marked) {
            EXPECT_EQ(block.itemHasValues[0], 0) << c.first;
            EXPECT_TRUE(block.itemList[0].empty()) << c.first;
            EXPECT_EQ(block.settings, (codefw::BuckSettings{4, 5, 0.1, 0.2, 0.3, 0.4, 7})) << c.first;
        } else {
            EXPECT_EQ(block.itemHasValues[0], c.first);
            EXPECT_EQ(block.itemList[0], std::vector<LONG>{50}) << c.first;
            EXPECT_EQ(block.itemList[5], std::vector<LONG>{55}) << c.first;
            // The short layout ends after factor2, so factors 3 and 4 come out as 0.5 and the
            // option as 1.
            EXPECT_EQ(block.settings, (codefw::BuckSettings{4, 5, 0.1, 0.2, 0.5, 0.5, 1})) << c.first;
        }
        // A marked block has 28 longs and an unmarked one 26; longs left over would mean that the
        // layout was misread.
        LONG atEnd = 0;
        stream->GetEndOfLongs(&atEnd);
        EXPECT_EQ(atEnd, 1) << "every long read, " << c.first;
    }
}

TEST(BuckAxisStreamTest, BlockTravelsAtTheCurrentPositions)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteLong(11);
    stream->WriteDouble(1.5);
    BuckAxisBlock written;
    membdeftest::FillBlock(written, 3);
    ASSERT_EQ(WriteBuckAxisBlock(written, stream.Get()), 1);
    const Channels contents = ContentsOf(stream.Get());
    EXPECT_EQ(contents.longs.front(), 11);
    EXPECT_EQ(contents.longs[1], -1112);

    // Moves past the 11 and the 1.5 in their channels; the block is read from wherever the
    // channels stand.
    stream->Seek(STREAM_CHANNEL_LONGS, 1);
    stream->Seek(STREAM_CHANNEL_DOUBLES, 1);
    BuckAxisBlock read;
    ASSERT_EQ(ReadBuckAxisBlock(read, stream.Get()), 1);
    EXPECT_EQ(read, written);
}

TEST(BuckAxisStreamTest, ListsTravelWithTheirCounts)
{
    BuckAxisBlock block;
    block.itemList[0] = {8};
    block.itemList[1] = {-4, 6, 9};
    block.itemHasValues[2] = 1;
    block.itemKindA[2] = 2;
    block.itemKindB[2] = 3;
    // The doubles hold a pair per item whatever its flag: item 1 has flag 0 and still writes 1 and
    // 10.
    for (int i = 0; i < 6; ++i) block.itemValue1[i] = i + 1, block.itemValue2[i] = 10 + i;
    block.settings = {3, 4, 0.1, 0.2, 0.3, 0.4, 7};
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(WriteBuckAxisBlock(block, stream.Get()), 1);
    // Mark; item 1: 0, 1, 2, count 1, 8; item 2: 0, 1, 2, count 3, -4, 6, 9; item 3: 1, 2, 3,
    // count 0; three default items; mode1, mode2, option.
    const std::vector<LONG> expected = {-1112, 0, 1, 2, 1, 8, 0, 1, 2, 3, -4, 6, 9, 1, 2, 3, 0, 0, 1, 2, 0,
                                        0, 1, 2, 0, 0, 1, 2, 0, 3, 4, 7};
    const Channels contents = ContentsOf(stream.Get());
    EXPECT_EQ(contents.longs, expected);
    // Each item's itemValue1, itemValue2; then factor1 .. factor4.
    const std::vector<double> expectedDoubles = {1, 10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ(contents.doubles, expectedDoubles);
}

TEST(BuckAxisStreamTest, FailureStopsAndKeepsWhatWasRead)
{
    Channels channels = BlockStartingWith(-1112, true);
    // Five doubles are two full pairs and the 12 of the third item, so the read fails on that
    // item's value 2.
    channels.doubles.resize(5);
    auto stream = StreamWith(channels);
    BuckAxisBlock block;
    EXPECT_EQ(ReadBuckAxisBlock(block, stream.Get()), 0);
    EXPECT_EQ(block.itemValue1[2], 12.0);
    EXPECT_EQ(block.itemValue2[2], 0.0);  // not reached
    EXPECT_EQ(ReadBuckAxisBlock(block, nullptr), 0);
    EXPECT_EQ(WriteBuckAxisBlock(block, nullptr), 0);
}

}  // namespace
