// Fuzz target of a member definition's packed data: the input is the packed block.
//
// Besides the sanitizers' faults it finds a block kept although its text runs past it, an image
// read that failed but changed its target, and an image that does not pack back to the start of
// the block it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "common/membdef/packed_definition.h"
#include "platform/testing/fuzz/fuzz_require.h"

using fuzzing::Require;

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
    Require(repacked.size() <= size && std::equal(repacked.begin(), repacked.end(), data));
    return 0;
}
