#include "modules/steelno/definition/memb_def_stream.h"

#include <limits>

#include "common/codefw/buck_axis_stream.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/stream_fields.h"

namespace steelno {
namespace {

using modulecore::RecordField;
using modulecore::StreamReader;
using modulecore::StreamWriter;
using R = MembDefRecord;
using P = NS_MembParams;

// 16-bit fields take only longs that fit them.
template <auto... Path>
constexpr RecordField<R> NsField = modulecore::ExactField<R, Path...>();

constexpr LONG kNsFormatVersion = 2;
constexpr LONG kNsMemberTypeOnRead = 2;
constexpr LONG kNsVersion1PointFlags = 0xF0;  // records before version 2 had option 1 on every list
constexpr int kNsOldPointRounds = 11;
// Without the list marker, buckling type 12 is the later type 13 with factor 1.
constexpr SHORT kNsUnmarkedPointsType = 12;

// Up to the list marker: the name, the four lengths, deflection checks and limits, the last long.
constexpr RecordField<R> kNsNameItems[] = {
    NsField<&R::Name>,
    NsField<&R::Length, 0>, NsField<&R::Length, 1>, NsField<&R::Length, 2>, NsField<&R::Length, 3>,
    NsField<&R::DeflCheck, 0>, NsField<&R::DeflCheck, 1>, NsField<&R::DeflCheck, 2>, NsField<&R::DeflCheck, 3>,
    NsField<&R::DeflLimit, 0>, NsField<&R::DeflLimit, 1>, NsField<&R::DeflLimit, 2>, NsField<&R::DeflLimit, 3>,
    NsField<&R::LastInt>,
};

// After the marker, or in its place SuppCondY: the buckling types and factors.
constexpr RecordField<R> kNsBucklingItems[] = {
    NsField<&R::params, &P::SuppCondZ>,
    NsField<&R::params, &P::CoefY>,
    NsField<&R::params, &P::CoefZ>,
};

// The rest of the code parameters and the points part up to its four shorts (16-bit fields
// travel in the longs channel).
constexpr RecordField<R> kNsParamItems[] = {
    NsField<&R::params, &P::LoadY>, NsField<&R::params, &P::LoadZ>, NsField<&R::params, &P::LoadLevel>,
    NsField<&R::params, &P::LoadLevelValue>,
    NsField<&R::params, &P::LaterBuck>, NsField<&R::params, &P::UppFlange>, NsField<&R::params, &P::LowFlange>,
    NsField<&R::params, &P::UppFlangeCoef>, NsField<&R::params, &P::LowFlangeCoef>,
    NsField<&R::params, &P::Anetto>, NsField<&R::params, &P::ExtraFactor>,
    NsField<&R::params, &P::ExtraFlag1>, NsField<&R::params, &P::ExtraFlag2>,
    NsField<&R::params, &P::gammaM1>, NsField<&R::params, &P::gammaM2>,
    NsField<&R::params, &P::Thermique>, NsField<&R::OptionFlag>, NsField<&R::CheckModeOn>,
    NsField<&R::CheckModeSecond>, NsField<&R::ModeValue1>, NsField<&R::ModeValue2>,
    NsField<&R::PointFlags>,
    NsField<&R::PointEditMode, 0>, NsField<&R::PointEditMode, 1>, NsField<&R::PointEditMode, 2>,
    NsField<&R::PointEditMode, 3>,
};

constexpr RecordField<R> kNsLaterPointLists[] = {
    NsField<&R::Points, 1>, NsField<&R::Points, 2>, NsField<&R::Points, 3>,
};

// The name, 5 longs and 8 doubles before the marker; 2 longs and 2 doubles of buckling data
// after it (with SuppCondY), then 17 longs and 9 doubles up to the point lists.
static_assert(modulecore::CountInChannel<R>(kNsNameItems, STREAM_CHANNEL_LONGS) == 5);
static_assert(modulecore::CountInChannel<R>(kNsNameItems, STREAM_CHANNEL_DOUBLES) == 8);
static_assert(modulecore::CountInChannel<R>(kNsParamItems, STREAM_CHANNEL_LONGS) == 17);
static_assert(modulecore::CountInChannel<R>(kNsParamItems, STREAM_CHANNEL_DOUBLES) == 9);

void TakeUnmarkedPointsType(SHORT& type, double& factor)
{
    if (type != kNsUnmarkedPointsType) return;
    type = kBuckTypeFromPoints;
    factor = 1.0;
}

// The long after LastInt: the list marker, or SuppCondY of data without it. False when the read
// fails or that long does not fit a buckling type's 16 bits.
bool ReadBucklingTypes(StreamReader& reader, MembDefRecord& record)
{
    LONG first = 0;
    if (!reader.Long(first).ok()) return false;
    const bool marked = first == kListMarker;
    if (marked) {
        reader.ExactShort(record.params.SuppCondY);
    } else {
        if (first < std::numeric_limits<SHORT>::min() || first > std::numeric_limits<SHORT>::max()) return false;
        record.params.SuppCondY = static_cast<SHORT>(first);
    }
    modulecore::ReadFieldsOf<kNsBucklingItems>(reader, record);
    if (!reader.ok()) return false;
    if (!marked) {
        TakeUnmarkedPointsType(record.params.SuppCondY, record.params.CoefY);
        TakeUnmarkedPointsType(record.params.SuppCondZ, record.params.CoefZ);
    }
    return true;
}

void ReadPairs(StreamReader& reader, PointList& list, LONG count)
{
    list.clear();
    for (LONG i = 0; i < count && reader.ok(); ++i) {
        PointPair pair;
        if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
    }
}

// Eleven rounds of one pair for each list in turn: the layout before the lists had counts.
void ReadUncountedPointLists(StreamReader& reader, MembDefRecord& record)
{
    for (int round = 0; round < kNsOldPointRounds && reader.ok(); ++round)
        for (PointList& list : record.Points) {
            PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
        }
}

// The count of list 1 decides the layout: when the longs channel has none, the lists follow
// uncounted in the doubles channel.
void ReadPointLists(StreamReader& reader, HostDataStream* stream, MembDefRecord& record)
{
    if (!reader.ok()) return;
    LONG count = 0;
    if (FAILED(stream->ReadLong(&count))) {
        ReadUncountedPointLists(reader, record);
        return;
    }
    ReadPairs(reader, record.Points[0], count);
    modulecore::ReadFieldsOf<kNsLaterPointLists>(reader, record);
}

// Everything before the buckling-axis blocks; false at the first failure.
bool ReadUpToBlocks(StreamReader& reader, HostDataStream* stream, MembDefRecord& record, double memberLength)
{
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return false;
    modulecore::ReadFieldsOf<kNsNameItems>(reader, record);
    if (!reader.ok() || !ReadBucklingTypes(reader, record)) return false;
    modulecore::ReadFieldsOf<kNsParamItems>(reader, record);
    if (reader.ok() && version == 1) record.PointFlags |= kNsVersion1PointFlags;
    ReadPointLists(reader, stream, record);
    if (reader.ok()) ResolveRelativeLengths(record, memberLength);
    return reader.ok();
}

}  // namespace

void ResolveRelativeLengths(MembDefRecord& record, double memberLength)
{
    for (double& length : record.Length) codefw::ResolveRelativeLength(length, memberLength);
}

int WriteMemberDefinition(const MembDefRecord& record, HostDataStream* stream)
{
    if (!stream) return 0;
    StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kNsFormatVersion);
    modulecore::WriteFieldsOf<kNsNameItems>(writer, record);
    writer.Long(kListMarker).Short(record.params.SuppCondY);
    modulecore::WriteFieldsOf<kNsBucklingItems>(writer, record);
    modulecore::WriteFieldsOf<kNsParamItems>(writer, record);
    for (const PointList& list : record.Points) modulecore::WriteValue(writer, list);
    if (!writer.ok()) return 0;
    return codefw::WriteBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

int ReadMemberDefinition(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    SetDefaultDefinition(kNsMemberTypeOnRead, record, texts);
    if (!stream) return 0;
    StreamReader reader(stream);
    if (!ReadUpToBlocks(reader, stream, record, memberLength)) return 0;
    return codefw::ReadTrailingBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

}  // namespace steelno
