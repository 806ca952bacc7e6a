#include "common/codefw/buck_axis_stream.h"

#include <cstdint>

#include "common/modulecore/counted_list.h"
#include "common/modulecore/data_stream_io.h"

namespace codefw {

namespace {

// A marked block starts with -(1111 + block version).
constexpr LONG kBlockMarkBase = 1111;
constexpr LONG kBlockVersion = 1;

// Block version of a first long; 0 when the block is unmarked.
std::int64_t BlockVersion(LONG first)
{
    return first < -kBlockMarkBase ? -std::int64_t{first} - kBlockMarkBase : 0;
}

void ReadItem(modulecore::StreamReader& reader, BuckAxisBlock& block, int i, bool marked)
{
    reader.Short(block.itemKindA[i]).Short(block.itemKindB[i]);
    if (!marked) {
        // The first layout carries exactly one number per item.
        block.itemList[i].clear();
        LONG number = 0;
        if (reader.Long(number).ok()) block.itemList[i].push_back(number);
    }
    reader.Double(block.itemValue1[i]).Double(block.itemValue2[i]);
    if (marked) modulecore::ReadLongList(reader, block.itemList[i]);
}

}  // namespace

int WriteBuckAxisBlock(const BuckAxisBlock& block, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream, modulecore::StreamStart::kCurrentPosition);
    writer.Long(-(kBlockMarkBase + kBlockVersion));
    for (int i = 0; i < kBuckItemCount; ++i) {
        writer.Long(block.itemHasValues[i]).Short(block.itemKindA[i]).Short(block.itemKindB[i]);
        writer.Double(block.itemValue1[i]).Double(block.itemValue2[i]);
        modulecore::WriteLongList(writer, block.itemList[i]);
    }
    const BuckSettings& s = block.settings;
    writer.Long(s.mode1).Long(s.mode2);
    writer.Double(s.factor1).Double(s.factor2).Double(s.factor3).Double(s.factor4);
    writer.Long(s.option);
    return writer.ok() ? 1 : 0;
}

int ReadBuckAxisBlock(BuckAxisBlock& block, HostDataStream* stream)
{
    modulecore::StreamReader reader(stream, modulecore::StreamStart::kCurrentPosition);
    LONG first = 0;
    if (!reader.Long(first).ok()) return 0;
    const std::int64_t version = BlockVersion(first);
    const bool marked = version > 0;
    for (int i = 0; i < kBuckItemCount && reader.ok(); ++i) {
        if (i == 0 && !marked)
            block.itemHasValues[0] = first;
        else
            reader.Long(block.itemHasValues[i]);
        ReadItem(reader, block, i, marked);
    }
    BuckSettings& s = block.settings;
    reader.Long(s.mode1).Long(s.mode2).Double(s.factor1).Double(s.factor2);
    if (version >= 1) reader.Double(s.factor3).Double(s.factor4).Long(s.option);
    return reader.ok() ? 1 : 0;
}

int WriteBuckAxisBlocks(const BuckAxisBlock& y, const BuckAxisBlock& z, HostDataStream* stream)
{
    return WriteBuckAxisBlock(y, stream) == 1 && WriteBuckAxisBlock(z, stream) == 1 ? 1 : 0;
}

int ReadTrailingBuckAxisBlocks(BuckAxisBlock& y, BuckAxisBlock& z, HostDataStream* stream)
{
    LONG longsEnd = 1;
    LONG doublesEnd = 1;
    if (FAILED(stream->GetEndOfLongs(&longsEnd)) || FAILED(stream->GetEndOfDoubles(&doublesEnd))) return 0;
    if (longsEnd != 0 || doublesEnd != 0) return 1;
    return ReadBuckAxisBlock(y, stream) == 1 && ReadBuckAxisBlock(z, stream) == 1 ? 1 : 0;
}

}  // namespace codefw
