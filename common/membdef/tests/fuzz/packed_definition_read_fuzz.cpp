// Fuzz target of a member definition's packed data: the input is the packed block.
//
// Besides the sanitizers' faults it finds a block kept although its text runs past it, an image
// read that failed but changed its target, and an image that does not pack back to the start of
// the block it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/membdef/packed_definition.h"
#include "platform/testing/fuzz/fuzz_require.h"

namespace {

using fuzzing::Require;

// Where the image's counts and its strings' lengths lie in a block of this text and image.
std::vector<std::size_t> CountOffsets(const std::string& text, const DataStreamImage& image)
{
    const std::size_t longs = 4 + text.size();
    const std::size_t doubles = longs + 4 + 4 * image.Longs.size();
    const std::size_t strings = doubles + 4 + 8 * image.Doubles.size();
    std::vector<std::size_t> offsets{longs, doubles, strings};
    std::size_t at = strings + 4;
    for (const std::string& string : image.Strings) {
        offsets.push_back(at);
        at += 4 + string.size();
    }
    return offsets;
}

// The start of the block as it packs back: a negative count or length reads as none and packs
// back as 0.
std::vector<BYTE> AsPackedBack(const std::uint8_t* data, std::size_t size, const std::string& text,
                               const DataStreamImage& image)
{
    std::vector<BYTE> block(data, data + size);
    for (std::size_t at : CountOffsets(text, image)) {
        if ((block[at + 3] & 0x80) != 0) std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(at), 4, BYTE{0});
    }
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<LONG>::max())) return 0;
    MEMB_Definition record;
    if (!record.SetBuffer(data, static_cast<LONG>(size))) {
        Require(!record.HasBuffer() && record.GetPackedText().empty());
        return 0;
    }
    Require(4 + record.GetPackedText().size() <= size);

    const DataStreamImage before{{5}, {}, {"kept"}};
    DataStreamImage image = before;
    if (!membdef::ReadPackedImage(record, image)) {
        Require(image == before);
        return 0;
    }
    const std::vector<BYTE> repacked = membdef::PackDefinitionBlock(record.GetPackedText(), image);
    Require(repacked.size() <= size);
    const std::vector<BYTE> expected = AsPackedBack(data, repacked.size(), record.GetPackedText(), image);
    Require(repacked == expected);
    return 0;
}
