#include "common/timberfw/member_data_stream.h"

#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/kept_read.h"
#include "common/timberfw/member_data_items.h"
#include "common/timberfw/member_defaults.h"

namespace timberfw {

namespace {

using modulecore::ReadFields;
using modulecore::StreamReader;
using modulecore::StreamStart;
using modulecore::StreamWriter;
using modulecore::WriteFields;

constexpr LONG kMemberTypeOnRead = 2;
constexpr int kOldPointRounds = 11;

// The older layout: no marker, IntBracesBits in its place, then rounds of one pair for each
// list in turn; a pair whose value is negative is no entry.
void ReadOldPointLists(StreamReader& reader, LONG marker, MEMB_Definition& record)
{
    for (int round = 0; round < kOldPointRounds && reader.ok(); ++round)
        for (modulecore::PointList& list : record.CodeData.PointLists) {
            modulecore::PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok() && pair.value >= 0.0) list.push_back(pair);
        }
    record.CodeData.IntBracesBits = static_cast<SHORT>(marker);
}

void ReadPointLists(StreamReader& reader, MEMB_Definition& record)
{
    LONG marker = 0;
    if (!reader.Long(marker).ok()) return;
    if (marker != kPointListMarker) return ReadOldPointLists(reader, marker, record);
    ReadFields(reader, record, PointListItems());
    ReadFields(reader, record, IntBracesBitsItem());
}

// Fire_surfprot and IsDrectSolid, each only while its channel holds more: false when the
// stream cannot tell or a read fails.
bool ReadOptionalTail(HostDataStream* stream, StreamReader& reader, MEMB_Definition& record)
{
    LONG doublesEnd = 1;
    if (FAILED(stream->GetEndOfDoubles(&doublesEnd))) return false;
    if (doublesEnd == 0 && !reader.Double(record.Fire_surfprot).ok()) return false;
    LONG longsEnd = 1;
    if (FAILED(stream->GetEndOfLongs(&longsEnd))) return false;
    return longsEnd != 0 || reader.Short(record.CodeData.IsDrectSolid).ok();
}

// The reader over record itself, which keeps the defaults and what was read before a failure.
int ReadMemberData(HostDataStream* stream, MEMB_Definition& record)
{
    BuildMemberDefinition(kMemberTypeOnRead, record);
    // Positions are set whatever the stream answers; the reads tell whether it is usable.
    for (LONG channel : {STREAM_CHANNEL_STRINGS, STREAM_CHANNEL_LONGS, STREAM_CHANNEL_DOUBLES}) stream->Seek(channel, 0);
    StreamReader reader(stream, StreamStart::kCurrentPosition);
    ReadFields(reader, record, HeadItems());
    ReadPointLists(reader, record);
    ReadFields(reader, record, ListItems());
    return reader.ok() && ReadOptionalTail(stream, reader, record) ? 1 : 0;
}

}  // namespace

int MemberDataToHost(const MEMB_Definition& record, HostDataStream* stream)
{
    if (stream == nullptr) return 0;
    stream->Reset();  // an unusable stream fails at its first write
    StreamWriter writer(stream, StreamStart::kCurrentPosition);
    WriteFields(writer, record, HeadItems());
    writer.Long(kPointListMarker);
    for (MemberDataItems items : {PointListItems(), IntBracesBitsItem(), ListItems()})
        WriteFields(writer, record, items);
    writer.Double(record.Fire_surfprot).Short(record.CodeData.IsDrectSolid);
    return writer.ok() ? 1 : 0;
}

int MemberDataFromHost(HostDataStream* stream, MEMB_Definition& record)
{
    if (stream == nullptr) return 0;
    return modulecore::ReadKept(record, [stream](MEMB_Definition& read) { return ReadMemberData(stream, read); });
}

}  // namespace timberfw
