/*
 * Checks the packed layout byte by byte, the way back from block to image, and blocks that are too
 * short or claim too much. ReadPackedImage reads from a record, so WithBlock first puts the bytes
 * into one. Where a read must fail, the image starts with a recognisable value that has to be
 * there afterwards.
 */
#include "common/membdef/packed_definition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using membdef::PackDefinitionBlock;
using membdef::ReadPackedImage;

MEMB_Definition WithBlock(const std::vector<BYTE>& block)
{
    MEMB_Definition record;
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which a function
    // with a result cannot do.
    EXPECT_TRUE(record.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    return record;
}

// The -1 shows that the sign survives, and the empty string is an item made of its length alone.
const DataStreamImage kImage{{3, -1}, {2.5}, {"ab", ""}};

// Text "t", then the image: 4+1, 4+8, 4+8, 4+(4+2)+(4+0) bytes.
TEST(PackedDefinition, BlockLaysOutTextAndImageLittleEndian)
{
    const std::vector<BYTE> block = PackDefinitionBlock("t", kImage);
    const std::vector<BYTE> expected = {1, 0, 0, 0, 't',                                    //
                                        2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,      //
                                        1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40,            // 2.5
                                        2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0};
    EXPECT_EQ(block, expected);
}

TEST(PackedDefinition, ImageReadsBackEqual)
{
    DataStreamImage image;
    ASSERT_TRUE(ReadPackedImage(WithBlock(PackDefinitionBlock("text", kImage)), image));
    EXPECT_EQ(image, kImage);
}

TEST(PackedDefinition, NoImageWithoutPackedDataOrWithNothingAfterTheText)
{
    DataStreamImage image{{1}, {}, {}};
    EXPECT_FALSE(ReadPackedImage(MEMB_Definition{}, image));
    EXPECT_FALSE(ReadPackedImage(WithBlock({2, 0, 0, 0, 'a', 'b'}), image));
    EXPECT_EQ(image, (DataStreamImage{{1}, {}, {}}));
}

// Every block cut short of its end fails and leaves the image as it was.
TEST(PackedDefinition, EveryCutBlockFailsAndKeepsTheImage)
{
    const std::vector<BYTE> block = PackDefinitionBlock("t", kImage);
    const std::size_t textEnd = 5;
    // Starts at 6, since a cut at 5 leaves nothing after the text and a shorter one would be
    // refused by SetBuffer. The whole block has 43 bytes, so the last size tried is 42.
    for (std::size_t size = textEnd + 1; size < block.size(); ++size) {
        SCOPED_TRACE(size);
        DataStreamImage image{{9}, {}, {}};
        EXPECT_FALSE(ReadPackedImage(WithBlock({block.begin(), block.begin() + static_cast<long>(size)}), image));
        EXPECT_EQ(image, (DataStreamImage{{9}, {}, {}}));
    }
}

struct CountCase {
    const char* what;
    std::vector<BYTE> image;
    bool read;
};

// Counts and lengths are held against the bytes left before anything is read into the image.
TEST(PackedDefinition, CountsAndLengthsAreCheckedAgainstTheBytesLeft)
{
    // In the first row 8 bytes follow the count, room for 2 longs. In the third a count of 1 fits
    // the 5 bytes left, but the string's length of 9 then meets a single byte. The last row holds
    // -1, -2 and the least long, which read as 0.
    const CountCase cases[] = {
        {"long count beyond the block", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"double count of 1 over 4 bytes", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"string length beyond the block", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 'a'}, false},
        {"negative counts read as none", {0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}, true},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A text length of 0, so that the row's bytes begin the image.
        std::vector<BYTE> block = {0, 0, 0, 0};
        block.insert(block.end(), c.image.begin(), c.image.end());
        const DataStreamImage before{{9}, {}, {}};
        DataStreamImage image = before;
        EXPECT_EQ(ReadPackedImage(WithBlock(block), image), c.read);
        // A successful read replaces the 9 with an empty image.
        EXPECT_EQ(image, c.read ? DataStreamImage{} : before);
    }
}

}  // namespace
