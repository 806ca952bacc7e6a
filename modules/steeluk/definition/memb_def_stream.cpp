#include "modules/steeluk/definition/memb_def_stream.h"

#include <algorithm>
#include <iterator>

#include "common/codefw/buck_axis_stream.h"
#include "common/codefw/definition_record.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/stream_fields.h"

namespace steeluk {
namespace {

using modulecore::RecordField;
using modulecore::StreamReader;
using modulecore::StreamWriter;
using R = MembDefRecord;
using P = BS59_MembParams;

// 16-bit fields take only longs that fit them.
template <auto... Path>
constexpr RecordField<R> BsField = modulecore::ExactField<R, Path...>();

constexpr LONG kBsFormatVersion = 2;
constexpr LONG kBsMemberTypeOnRead = 2;
constexpr LONG kBsVersion1PointFlags = 0xF0;  // records before version 2 had option 1 on every list
constexpr int kBsOldPointRounds = 11;

// Up to the list marker: the name, the system lengths, the serviceability checks and limits,
// SpareFlag, the BS block and the points part up to its four shorts (16-bit fields travel in
// the longs channel).
constexpr RecordField<R> kBsHeadItems[] = {
    BsField<&R::Name>,
    BsField<&R::SystemLengthY>, BsField<&R::SystemLengthZ>, BsField<&R::SystemLength3>, BsField<&R::SystemLength4>,
    BsField<&R::ServiceOn, 0>, BsField<&R::ServiceOn, 1>, BsField<&R::ServiceOn, 2>, BsField<&R::ServiceOn, 3>,
    BsField<&R::ServiceLimit, 0>, BsField<&R::ServiceLimit, 1>, BsField<&R::ServiceLimit, 2>,
    BsField<&R::ServiceLimit, 3>,
    BsField<&R::SpareFlag>,
    BsField<&R::params, &P::SuppCondY>, BsField<&R::params, &P::SuppCondZ>,
    BsField<&R::params, &P::CoefY>, BsField<&R::params, &P::CoefZ>,
    BsField<&R::params, &P::TypCoefmLT>, BsField<&R::params, &P::TypCoefmY>, BsField<&R::params, &P::TypCoefmZ>,
    BsField<&R::params, &P::LoadLevel>, BsField<&R::params, &P::LoadLevelValue>,
    BsField<&R::params, &P::LaterBuck>, BsField<&R::params, &P::UppFlange>, BsField<&R::params, &P::LowFlange>,
    BsField<&R::params, &P::UppFlangeCoef>, BsField<&R::params, &P::LowFlangeCoef>,
    BsField<&R::params, &P::CoefmLT>, BsField<&R::params, &P::CoefmY>, BsField<&R::params, &P::CoefmZ>,
    BsField<&R::params, &P::Anetto>, BsField<&R::params, &P::Avnetto>, BsField<&R::params, &P::BsFactor1>,
    BsField<&R::params, &P::BsShort1>, BsField<&R::params, &P::BsShort2>,
    BsField<&R::params, &P::BsFactor2>, BsField<&R::params, &P::BsFactor3>,
    BsField<&R::params, &P::CurveY>, BsField<&R::params, &P::CurveZ>, BsField<&R::params, &P::Thermique>,
    BsField<&R::DeflOption>, BsField<&R::CamberOn>, BsField<&R::CamberMode>,
    BsField<&R::CamberY>, BsField<&R::CamberZ>,
    BsField<&R::PointsFlags>,
    BsField<&R::PointsSel, 0>, BsField<&R::PointsSel, 1>, BsField<&R::PointsSel, 2>, BsField<&R::PointsSel, 3>,
};

// After a list marker: the four counted point lists, then StiffenersMode.
constexpr RecordField<R> kBsPointListItems[] = {
    BsField<&R::Points, 0>, BsField<&R::Points, 1>, BsField<&R::Points, 2>, BsField<&R::Points, 3>,
    BsField<&R::StiffenersMode>,
};

constexpr RecordField<R> kBsStiffenerItems[] = {BsField<&R::StiffenerPositions>};

// The name, 27 longs and 23 doubles before the marker.
static_assert(modulecore::CountInChannel<R>(kBsHeadItems, STREAM_CHANNEL_STRINGS) == 1);
static_assert(modulecore::CountInChannel<R>(kBsHeadItems, STREAM_CHANNEL_LONGS) == 27);
static_assert(modulecore::CountInChannel<R>(kBsHeadItems, STREAM_CHANNEL_DOUBLES) == 23);

// The support codes of the 1919191 layout: since then two pictures came before its 9 to 12,
// and its 12 (the lengths from the point list) is 11 with factor 1.
struct OlderSupportCode {
    SHORT older;
    SHORT now;
    bool unitFactor;
};
constexpr OlderSupportCode kBsOlderSupportCodes[] = {
    {9, 7, false}, {10, 8, false}, {11, 9, false}, {12, kBuckTypeFromPoints, true}};

void TakeOlderSupportCode(SHORT& type, double& factor)
{
    const auto* row = std::find_if(std::begin(kBsOlderSupportCodes), std::end(kBsOlderSupportCodes),
                                   [&](const OlderSupportCode& c) { return c.older == type; });
    if (row == std::end(kBsOlderSupportCodes)) return;
    type = row->now;
    if (row->unitFactor) factor = 1.0;
}

// Eleven rounds of one pair for each list in turn: the layout before the list marker.
void ReadUnmarkedPointLists(StreamReader& reader, MembDefRecord& record)
{
    for (int round = 0; round < kBsOldPointRounds && reader.ok(); ++round)
        for (PointList& list : record.Points) {
            PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
        }
}

// The long after the four shorts: a list marker, or StiffenersMode of a record without one.
void ReadPointLists(StreamReader& reader, MembDefRecord& record)
{
    LONG marker = 0;
    if (!reader.Long(marker).ok()) return;
    if (marker != kPointListMarker && marker != kOlderPointListMarker) {
        record.StiffenersMode = marker;
        ReadUnmarkedPointLists(reader, record);
        return;
    }
    if (marker == kOlderPointListMarker) {
        TakeOlderSupportCode(record.params.SuppCondY, record.params.CoefY);
        TakeOlderSupportCode(record.params.SuppCondZ, record.params.CoefZ);
    }
    modulecore::ReadFieldsOf<kBsPointListItems>(reader, record);
}

// Everything before the buckling-axis blocks; false at the first failure.
bool ReadUpToBlocks(StreamReader& reader, HostDataStream* stream, MembDefRecord& record, double memberLength)
{
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return false;
    modulecore::ReadFieldsOf<kBsHeadItems>(reader, record);
    if (reader.ok() && version == 1) record.PointsFlags |= kBsVersion1PointFlags;
    ReadPointLists(reader, record);
    if (reader.ok()) ResolveRelativeLengths(record, memberLength);
    modulecore::ReadFieldsOf<kBsStiffenerItems>(reader, record);
    return reader.ok();
}

}  // namespace

void ResolveRelativeLengths(MembDefRecord& record, double memberLength)
{
    for (double* length : {&record.SystemLengthY, &record.SystemLengthZ, &record.SystemLength3, &record.SystemLength4})
        codefw::ResolveRelativeLength(*length, memberLength);
}

int WriteMembDefRecord(const MembDefRecord& record, HostDataStream* stream)
{
    if (!stream) return 0;
    StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kBsFormatVersion);
    modulecore::WriteFieldsOf<kBsHeadItems>(writer, record);
    writer.Long(kPointListMarker);
    modulecore::WriteFieldsOf<kBsPointListItems>(writer, record);
    modulecore::WriteFieldsOf<kBsStiffenerItems>(writer, record);
    if (!writer.ok()) return 0;
    return codefw::WriteBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

int ReadMembDefRecord(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    InitMembDefRecord(kBsMemberTypeOnRead, record, texts);
    if (!stream) return 0;
    StreamReader reader(stream);
    if (!ReadUpToBlocks(reader, stream, record, memberLength)) return 0;
    return codefw::ReadTrailingBuckAxisBlocks(record.BuckAxisY, record.BuckAxisZ, stream);
}

}  // namespace steeluk
