// Helpers of the member definition tests: the stream helpers by channel, and buckling-axis blocks
// away from their defaults.
#pragma once

#include "common/codefw/buck_axis_block.h"
#include "common/modulecore/tests/stream_channels.h"

namespace membdeftest {

using hostexchange::Bits;
using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::Join;
using hostexchange::StreamWith;

inline void FillBlock(codefw::BuckAxisBlock& block, int seed)
{
    for (int i = 0; i < codefw::kBuckItemCount; ++i) {
        block.itemHasValues[i] = (i + seed) % 2;
        block.itemKindA[i] = static_cast<SHORT>(1 + (i + seed) % 2);
        block.itemKindB[i] = static_cast<SHORT>(1 + (i + seed) % 3);
        block.itemList[i].assign(static_cast<std::size_t>(i % 3), 100 * seed + i);
        block.itemValue1[i] = 2.5 * (i + 1) + seed;
        block.itemValue2[i] = 1.0e-5 * (i + 1) + seed;
    }
    block.settings = {3, 1, 0.7, 0.8, 0.25, 0.75, 0};
}

}  // namespace membdeftest
