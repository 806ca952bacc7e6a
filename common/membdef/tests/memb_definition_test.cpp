/*
 * Checks the host's definition records: their values when fresh, the independence of their copies,
 * and the packed block a MEMB_Definition holds. The block goes in through SetBuffer, which takes
 * it whole or refuses it, and is read back through HasBuffer, GetBuffer, GetBufferSize and
 * GetPackedText. Some tests spell the block out in bytes, while others build it with
 * PackDefinitionBlock. The tests share no state and build their own records.
 */
#include "hostapi/memb_definition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/membdef/packed_definition.h"

namespace {

// A record built over storage full of leftover bytes equals one built over zeros only when
// its constructor sets every field.
template <class Record>
void ExpectEveryFieldInitialised()
{
    // A plain char array need not be aligned for a Record, so alignas provides for the
    // construction in place.
    alignas(Record) unsigned char dirty[sizeof(Record)];
    alignas(Record) unsigned char clean[sizeof(Record)];
    std::memset(dirty, 0xA5, sizeof dirty);
    std::memset(clean, 0, sizeof clean);
    Record* fromDirty = std::construct_at(reinterpret_cast<Record*>(dirty));
    Record* fromClean = std::construct_at(reinterpret_cast<Record*>(clean));
    EXPECT_TRUE(*fromDirty == *fromClean);
    // An object built inside a char array is not destroyed with the array, so memory owned by its
    // members would leak without these calls.
    std::destroy_at(fromDirty);
    std::destroy_at(fromClean);
}

TEST(MembDefinitionRecords, EveryFieldStartsInitialised)
{
    ExpectEveryFieldInitialised<MEMB_Definition>();
    ExpectEveryFieldInitialised<MEMB_CodeData>();
    ExpectEveryFieldInitialised<DSNQ_CalcConfigData>();
    ExpectEveryFieldInitialised<EFF_ExtMs>();
    ExpectEveryFieldInitialised<DSNQ_ManualDataType>();
}

TEST(MembDefinitionRecords, FreshDefinitionHasNoPackedDataEmptyListsAndNoName)
{
    const MEMB_Definition record;
    EXPECT_FALSE(record.HasBuffer());
    // Without a block the getters still answer: a null pointer, size 0 and an empty text.
    EXPECT_EQ(record.GetBuffer(), nullptr);
    EXPECT_EQ(record.GetBufferSize(), 0);
    EXPECT_EQ(record.GetPackedText(), "");
    EXPECT_EQ(record.Name, "");
    for (const hostapi::PointList& list : record.CodeData.PointLists) EXPECT_TRUE(list.empty());
    EXPECT_TRUE(record.CodeData.IntBracesY.empty());
    EXPECT_TRUE(record.CodeData.CurveInts.empty());
    EXPECT_TRUE(record.CodeData.CurveValues.empty());
    EXPECT_TRUE(record.CodeData.HostTextList.empty());
    EXPECT_TRUE(record.CodeData.HostDataBlocks.empty());
    EXPECT_EQ(record.gammaM0, 0.0);
    EXPECT_EQ(record.TimbClass, 0);
}

// The configuration defaults of the manual-verification data, value by value.
TEST(MembDefinitionRecords, ManualDataStartsWithTheConfigurationDefaults)
{
    // A default changed in the record has to be changed here too. The loops below gather fields or
    // array elements that share one default.
    const DSNQ_ManualDataType data;
    EXPECT_EQ(data.ConfigDouble1, 210.0);
    EXPECT_EQ(data.ConfigDoubleA, 1000.0);
    EXPECT_EQ(data.ConfigDouble2, 1.0);
    EXPECT_EQ(data.ConfigCount, 3);
    EXPECT_EQ(data.ConfigShortA, 1);
    EXPECT_EQ(data.ConfigShortC, 1);
    for (LONG value : {data.ConfigLong1, data.ConfigLong3, data.ConfigLongA, data.ConfigLong13}) EXPECT_EQ(value, 1);
    for (LONG value : {data.ConfigLong2, data.ConfigLongB, data.ConfigLong4}) EXPECT_EQ(value, 0);
    for (SHORT value : data.ConfigShortsB) EXPECT_EQ(value, 0);
    for (LONG value : data.ConfigLongsC) EXPECT_EQ(value, 0);
    for (LONG value : data.ConfigLongsD) EXPECT_EQ(value, 1);
    for (LONG value : data.ConfigLongsE) EXPECT_EQ(value, 0);
    for (LONG value : data.ForceSwitches) EXPECT_EQ(value, 1);
    for (double value : data.ForceValues) EXPECT_EQ(value, 0.0);
    for (LONG value : data.OptimLongs) EXPECT_EQ(value, 0);
    for (double value : data.OptimDoubles) EXPECT_EQ(value, 0.0);
    for (LONG value : data.PointsSettings.options) EXPECT_EQ(value, 0);
    EXPECT_EQ(data.PointsSettings.absolutePositions, 0);
    EXPECT_TRUE(data.PointsSettings.positions.empty());
    EXPECT_TRUE(data.ConfigImage.Longs.empty());
    EXPECT_EQ(data.ExtMs.Switch, 1);
    EXPECT_TRUE(data.ExtMs.OwnedBlock.empty());
    EXPECT_FALSE(data.Definition.HasBuffer());
}

TEST(MembDefinitionRecords, SwapValuesExchangesTheDeflectionsAndTwiceRestoresThem)
{
    EFF_ExtMs ext;
    // Two different values make the exchange visible; equal ones would pass even if nothing moved.
    ext.DeflValues = {0.25, -3.5};
    // A value in another base, so that the record compared at the end holds more than the swapped
    // pair.
    ext.EFF_ExtY::Values[2] = 7.0;
    const EFF_ExtMs before = ext;
    // The swap is called through the base, and its result is read from the derived record.
    EFF_ExtDefl& base = ext;
    base.SwapValues();
    EXPECT_EQ(ext.DeflValues[0], -3.5);
    EXPECT_EQ(ext.DeflValues[1], 0.25);
    base.SwapValues();
    EXPECT_TRUE(ext == before);
}

TEST(MembDefinitionRecords, CopiesShareNoStorage)
{
    MEMB_Definition source;
    source.Name = "C24 beam";
    source.CodeData.CurveValues = {0.1, 0.2};
    source.CodeData.PointLists[2] = {{0.5, 2.0}, {-1.0, 3.0}};
    source.CodeData.HostDataBlocks = {{"block", {{1, 2}, {3.0}, {"a"}}}};
    MEMB_Definition copy = source;
    // The copy is changed at three depths: a plain list, a list inside an array, and a list inside
    // the image of a data block. Storage shared at one of them would change the source as well.
    copy.CodeData.CurveValues[0] = 9.0;
    copy.CodeData.PointLists[2][0].value = 9.0;
    copy.CodeData.HostDataBlocks[0].Image.Longs[0] = 9;
    EXPECT_EQ(source.CodeData.CurveValues[0], 0.1);
    EXPECT_EQ(source.CodeData.PointLists[2][0].value, 2.0);
    EXPECT_EQ(source.CodeData.HostDataBlocks[0].Image.Longs[0], 1);
}

// Takes ints so that number and character literals can be mixed in one list; 0xFF becomes the byte
// 255.
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int value : values) bytes.push_back(static_cast<BYTE>(value));
    return bytes;
}

// One block for SetBuffer and what must follow: kept is the expected result, and text is the
// packed text afterwards, empty for a refused block.
struct SetBufferCase {
    const char* what;
    std::vector<BYTE> block;
    bool kept;
    const char* text;
};

TEST(MembDefinitionRecords, SetBufferKeepsAWholeBlockAndRefusesALengthBeyondIt)
{
    // The first four bytes are the length, low byte first, and it must fit in what follows them.
    // The first row uses 4 + 2 = 6 of its 10 bytes, so it is kept with four bytes after the text.
    // A length of 4 before 'xyz' would need 8 bytes where there are 7, and is refused. FF FF FF 7F
    // is 2147483647, to which a 32-bit long cannot add 4 without overflow.
    const SetBufferCase cases[] = {
        {"text of 2 and an image", Bytes({2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0}), true, "ab"},
        {"length 0: no text, block still kept", Bytes({0, 0, 0, 0, 1, 2, 3}), true, ""},
        {"text reaching the end", Bytes({3, 0, 0, 0, 'x', 'y', 'z'}), true, "xyz"},
        {"length one past the end", Bytes({4, 0, 0, 0, 'x', 'y', 'z'}), false, ""},
        {"negative length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'x'}), false, ""},
        {"huge length", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'x'}), false, ""},
        {"shorter than the length field", Bytes({1, 0, 0}), false, ""},
        {"empty block", {}, false, ""},
    };
    for (const SetBufferCase& c : cases) {
        SCOPED_TRACE(c.what);
        MEMB_Definition record;
        ASSERT_TRUE(record.SetBuffer(Bytes({1, 0, 0, 0, 'o'}).data(), 5));  // an earlier block goes either way
        // In the last row the size is 0 and data() may be null.
        const bool kept = record.SetBuffer(c.block.data(), static_cast<LONG>(c.block.size()));
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(record.HasBuffer(), c.kept);
        EXPECT_EQ(record.GetPackedText(), c.text);
        // A kept block comes back byte for byte, with its length field and whatever follows the
        // text.
        if (c.kept)
            EXPECT_EQ(std::vector<BYTE>(record.GetBuffer(), record.GetBuffer() + record.GetBufferSize()), c.block);
        else
            EXPECT_EQ(record.GetBufferSize(), 0);
    }
}

TEST(MembDefinitionRecords, SetBufferRefusesANullBlockAndANegativeSize)
{
    MEMB_Definition record;
    // A valid block with a text length of 0, so that only the null pointer or the negative size
    // can be the reason for a refusal.
    const std::vector<BYTE> block = Bytes({0, 0, 0, 0});
    EXPECT_FALSE(record.SetBuffer(nullptr, 4));
    EXPECT_FALSE(record.SetBuffer(block.data(), -4));
    EXPECT_FALSE(record.HasBuffer());
}

TEST(MembDefinitionRecords, AssignmentCopiesThePackedDataOrLeavesNone)
{
    MEMB_Definition packed;
    // This block has 26 bytes: 4 + 6 for the text, 4 + 4 for the longs and 4 for each of the two
    // empty lists. The target's old block has 19, so the size alone tells them apart.
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("packed", {{7}, {}, {}});
    ASSERT_TRUE(packed.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    MEMB_Definition target;
    const std::vector<BYTE> other = membdef::PackDefinitionBlock("old", {});
    ASSERT_TRUE(target.SetBuffer(other.data(), static_cast<LONG>(other.size())));

    target = packed;
    EXPECT_EQ(target.GetBufferSize(), static_cast<LONG>(block.size()));
    EXPECT_EQ(target.GetPackedText(), "packed");
    // Different addresses show that the target holds bytes of its own.
    EXPECT_NE(target.GetBuffer(), packed.GetBuffer());

    // Assigning a record without a block must also drop the block the target holds.
    target = MEMB_Definition{};
    EXPECT_FALSE(target.HasBuffer());
    EXPECT_EQ(target.GetPackedText(), "");
}

TEST(MembDefinitionRecords, ClearBufferForgetsBlockAndText)
{
    MEMB_Definition record;
    const std::vector<BYTE> block = membdef::PackDefinitionBlock("t", {});
    ASSERT_TRUE(record.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    record.ClearBuffer();
    // Block and text are checked separately, since losing one does not prove that the other is
    // gone.
    EXPECT_FALSE(record.HasBuffer());
    EXPECT_EQ(record.GetPackedText(), "");
}

}  // namespace
