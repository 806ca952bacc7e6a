#include "modules/steeljp/definition/memb_def_stream.h"

#include <utility>

#include "common/codefw/buck_axis_stream.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/data_stream_io.h"
#include "modules/steeljp/definition/memb_def_items.h"

namespace steeljp {

namespace {

using modulecore::StreamReader;
using modulecore::StreamWriter;

constexpr LONG kFormatVersion = 2;
constexpr LONG kPointListMarker = 1919192;
constexpr LONG kOlderPointListMarker = 1919191;
constexpr int kOldPointRows = 11;
constexpr LONG kVersion1PointFlags = 0xF0;  // records before version 2 had option 1 on every list
constexpr LONG kMemberTypeOnRead = 2;

void ReadPointLists(StreamReader& reader, MembDefRecord& record)
{
    LONG marker = 0;
    if (!reader.Long(marker).ok()) return;
    if (marker == kPointListMarker || marker == kOlderPointListMarker) {
        ReadItems<MembDefItems::kPointLists>(reader, record);
        return;
    }
    // The old layout: no marker, paramShort4 in its place, then fixed rows of one pair per list.
    record.paramShort4 = static_cast<SHORT>(marker);
    for (int row = 0; row < kOldPointRows && reader.ok(); ++row)
        for (PointList& list : record.points) {
            PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
        }
}

// The defaults of member type 2 that a read starts from. Without texts the name stays empty and
// the defaults are copied from a record built once: the copy leaves the lists their storage for
// what is read into them.
void SetReadDefaults(MembDefRecord& record, const TextSource& texts)
{
    static const MembDefRecord unnamed = [] {
        MembDefRecord defaults;
        InitMembDefRecord(kMemberTypeOnRead, defaults, {});
        return defaults;
    }();
    if (texts)
        InitMembDefRecord(kMemberTypeOnRead, record, texts);
    else
        record = unnamed;
}

// Items up to the stiffener positions; false at the first failure.
bool ReadHead(StreamReader& reader, HostDataStream* stream, MembDefRecord& record, double memberLength)
{
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return false;
    ReadItems<MembDefItems::kHead>(reader, record);
    if (reader.ok() && version == 1) record.pointFlags |= kVersion1PointFlags;
    ReadItems<MembDefItems::kEditModes>(reader, record);
    ReadPointLists(reader, record);
    ReadItems<MembDefItems::kParamLists>(reader, record);
    if (reader.ok()) ResolveRelativeLengths(record, memberLength);
    ReadItems<MembDefItems::kStiffeners>(reader, record);
    return reader.ok();
}

}  // namespace

void ResolveRelativeLengths(MembDefRecord& record, double memberLength)
{
    codefw::ResolveRelativeLength(record.buckLengthY, memberLength);
    codefw::ResolveRelativeLength(record.buckLengthZ, memberLength);
}

int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream)
{
    StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kFormatVersion);
    WriteItems<MembDefItems::kHead>(writer, record);
    WriteItems<MembDefItems::kEditModes>(writer, record);
    writer.Long(kPointListMarker);
    WriteItems<MembDefItems::kPointLists>(writer, record);
    WriteItems<MembDefItems::kParamLists>(writer, record);
    WriteItems<MembDefItems::kStiffeners>(writer, record);
    if (!writer.ok()) return 0;
    return codefw::WriteBuckAxisBlocks(record.buckAxisY, record.buckAxisZ, stream);
}

int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    SetReadDefaults(record, texts);
    StreamReader reader(stream);
    if (!stream || !ReadHead(reader, stream, record, memberLength)) return 0;
    return codefw::ReadTrailingBuckAxisBlocks(record.buckAxisY, record.buckAxisZ, stream);
}

int TryReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    MembDefRecord read;
    if (ReadMembDefRecord(stream, read, memberLength, texts) != 1) return 0;
    record = std::move(read);
    return 1;
}

}  // namespace steeljp
