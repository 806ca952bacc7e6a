#include "hostapi/memb_definition.h"

#include <span>

#include "common/membdef/packed_bytes.h"

// The leading length of a block is trusted no further than the block reaches.
bool MEMB_Definition::SetBuffer(const BYTE* data, LONG size)
{
    ClearBuffer();
    if (data == nullptr || size < 0) return false;
    const std::span<const BYTE> block(data, static_cast<std::size_t>(size));
    membdef::PackedReader reader(block);
    LONG length = 0;
    if (!reader.Long(length) || length < 0) return false;
    std::string text;
    if (!reader.Text(static_cast<std::size_t>(length), text)) return false;
    PackedText = std::move(text);
    PackedData.assign(block.begin(), block.end());
    return true;
}

void MEMB_Definition::ClearBuffer()
{
    PackedText.clear();
    PackedData.clear();
}
