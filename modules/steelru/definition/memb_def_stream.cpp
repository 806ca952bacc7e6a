#include "modules/steelru/definition/memb_def_stream.h"

#include "common/codefw/buck_axis_stream.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/stream_fields.h"

namespace steelru {
namespace {

using modulecore::RecordField;
using modulecore::StreamReader;
using modulecore::StreamWriter;
using R = MembDefRecord;

template <auto... Path>
constexpr RecordField<R> RuField = modulecore::Field<R, Path...>();

constexpr LONG kRuFormatVersion = 2;
constexpr LONG kRuMemberTypeOnRead = 2;
constexpr LONG kRuVersion1PointFlags = 0xF0;  // records before version 2 had option 1 on every list
constexpr int kRuOldPointRounds = 11;

// Up to the list marker: the name, lengths, limits and the last long, the code parameters and
// the points part up to its four shorts (16-bit fields travel in the longs channel).
constexpr RecordField<R> kRuHeadItems[] = {
    RuField<&R::Name>,
    RuField<&R::BuckLengthY>, RuField<&R::BuckLengthZ>,
    RuField<&R::LimitSwitches, 0>, RuField<&R::LimitSwitches, 1>, RuField<&R::LimitSwitches, 2>,
    RuField<&R::LimitSwitches, 3>,
    RuField<&R::DeflectionLimits, 0>, RuField<&R::DeflectionLimits, 1>, RuField<&R::DeflectionLimits, 2>,
    RuField<&R::DeflectionLimits, 3>,
    RuField<&R::LastLong>,
    RuField<&R::BuckTypeY>, RuField<&R::BuckTypeZ>, RuField<&R::LoadY>, RuField<&R::LoadLevel>,
    RuField<&R::LaterBuck>, RuField<&R::CoeffNoY>, RuField<&R::CoeffNoZ>, RuField<&R::UppFlange>,
    RuField<&R::LowFlange>, RuField<&R::AuxInt>,
    RuField<&R::CoefY>, RuField<&R::CoefZ>, RuField<&R::AuxFactor>, RuField<&R::UppFlangeCoef>,
    RuField<&R::LowFlangeCoef>, RuField<&R::Anetto>, RuField<&R::gammaM0>, RuField<&R::gammaM1>,
    RuField<&R::ShearAlfa>,
    RuField<&R::DeflOption>, RuField<&R::IsPipe>, RuField<&R::DeflCheckOn>, RuField<&R::DeflCheckExtra>,
    RuField<&R::DeflValue1>, RuField<&R::DeflValue2>,
    RuField<&R::PointFlags>,
};

constexpr RecordField<R> kRuEditModeItems[] = {
    RuField<&R::PointEditMode, 0>, RuField<&R::PointEditMode, 1>, RuField<&R::PointEditMode, 2>,
    RuField<&R::PointEditMode, 3>,
};

// After a list marker: the four point lists, then BaseCode.
constexpr RecordField<R> kRuPointListItems[] = {
    RuField<&R::Points, 0>, RuField<&R::Points, 1>, RuField<&R::Points, 2>, RuField<&R::Points, 3>,
    RuField<&R::BaseCode>,
};

constexpr RecordField<R> kRuSupportItems[] = {RuField<&R::SupportsY>, RuField<&R::SupportsZ>};

constexpr RecordField<R> kRuStiffenerItems[] = {RuField<&R::StiffenerCode>, RuField<&R::StiffenerList>};

// The name, 20 longs and 17 doubles. With the mark and version before them and the four shorts,
// the marker, four counts and five longs after them, 36 longs come before the blocks.
static_assert(modulecore::CountInChannel<R>(kRuHeadItems, STREAM_CHANNEL_LONGS) == 20);
static_assert(modulecore::CountInChannel<R>(kRuHeadItems, STREAM_CHANNEL_DOUBLES) == 17);
static_assert(modulecore::CountInChannel<R>(kRuHeadItems, STREAM_CHANNEL_STRINGS) == 1);

// Records of the 1919191 layout had the points type under 14; since then 15, with factor 1.
void TakeOlderPointsType(SHORT& type, double& factor)
{
    constexpr SHORT kOlderPointsType = 14;
    if (type != kOlderPointsType) return;
    type = kBuckTypeFromPoints;
    factor = 1.0;
}

// Eleven rounds of one pair for each list in turn: the layout before the list marker.
void ReadUnmarkedPointLists(StreamReader& reader, MembDefRecord& record)
{
    for (int round = 0; round < kRuOldPointRounds && reader.ok(); ++round)
        for (PointList& list : record.Points) {
            PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
        }
}

// The long after the four shorts: a list marker, or BaseCode of a record without one.
void ReadPointListsAndBaseCode(StreamReader& reader, MembDefRecord& record)
{
    LONG marker = 0;
    if (!reader.Long(marker).ok()) return;
    if (marker != kPointListMarker && marker != kOlderPointListMarker) {
        record.BaseCode = static_cast<SHORT>(marker);
        ReadUnmarkedPointLists(reader, record);
        return;
    }
    if (marker == kOlderPointListMarker) {
        TakeOlderPointsType(record.BuckTypeY, record.CoefY);
        TakeOlderPointsType(record.BuckTypeZ, record.CoefZ);
    }
    modulecore::ReadFieldsOf<kRuPointListItems>(reader, record);
}

// Everything before the buckling-axis blocks; false at the first failure.
bool ReadUpToBlocks(StreamReader& reader, HostDataStream* stream, MembDefRecord& record, double memberLength)
{
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return false;
    modulecore::ReadFieldsOf<kRuHeadItems>(reader, record);
    if (reader.ok() && version == 1) record.PointFlags |= kRuVersion1PointFlags;
    modulecore::ReadFieldsOf<kRuEditModeItems>(reader, record);
    ReadPointListsAndBaseCode(reader, record);
    modulecore::ReadFieldsOf<kRuSupportItems>(reader, record);
    if (reader.ok()) ResolveRelativeLengths(record, memberLength);
    modulecore::ReadFieldsOf<kRuStiffenerItems>(reader, record);
    return reader.ok();
}

}  // namespace

void ResolveRelativeLengths(MembDefRecord& record, double memberLength)
{
    codefw::ResolveRelativeLength(record.BuckLengthY, memberLength);
    codefw::ResolveRelativeLength(record.BuckLengthZ, memberLength);
}

int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream)
{
    StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kRuFormatVersion);
    modulecore::WriteFieldsOf<kRuHeadItems>(writer, record);
    modulecore::WriteFieldsOf<kRuEditModeItems>(writer, record);
    writer.Long(kPointListMarker);
    modulecore::WriteFieldsOf<kRuPointListItems>(writer, record);
    modulecore::WriteFieldsOf<kRuSupportItems>(writer, record);
    modulecore::WriteFieldsOf<kRuStiffenerItems>(writer, record);
    if (!writer.ok()) return 0;
    return codefw::WriteBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    InitMembDefRecord(kRuMemberTypeOnRead, record, texts);
    if (!stream) return 0;
    StreamReader reader(stream);
    if (!ReadUpToBlocks(reader, stream, record, memberLength)) return 0;
    return codefw::ReadTrailingBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

}  // namespace steelru
