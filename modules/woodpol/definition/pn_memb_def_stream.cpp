#include "modules/woodpol/definition/pn_memb_def_stream.h"

#include <limits>

#include "common/codefw/definition_record.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/stream_fields.h"

namespace woodpol {
namespace {

using modulecore::PointList;
using modulecore::PointPair;
using modulecore::RecordField;
using modulecore::StreamReader;
using modulecore::StreamWriter;
using R = MembDefRecord;

// 16-bit fields take only longs that fit them.
template <auto... Path>
constexpr RecordField<R> PnField = modulecore::ExactField<R, Path...>();

constexpr LONG kPnFormatVersion = 2;
constexpr LONG kPnMemberTypeOnRead = 2;
constexpr LONG kPnVersion1PointFlags = 0xF0;  // records before version 2 had option 1 on every list
constexpr int kPnOldPointRounds = 11;

// Everything before the list marker: the name, the lengths and serviceability checks, the code
// parameters and the points part up to the editor's selections. Each channel is read in its own
// order, so one table serves the three.
constexpr RecordField<R> kPnItemsBeforeMarker[] = {
    PnField<&R::Name>,
    PnField<&R::SystemLengthY>, PnField<&R::SystemLengthZ>,
    PnField<&R::DispXOn>, PnField<&R::DispYOn>, PnField<&R::DeflYOn>, PnField<&R::DeflZOn>,
    PnField<&R::DeflYZOn>, PnField<&R::DeflInstYOn>, PnField<&R::DeflInstZOn>,
    PnField<&R::DispXLimit>, PnField<&R::DispYLimit>, PnField<&R::DeflYLimit>, PnField<&R::DeflZLimit>,
    PnField<&R::DeflYZLimit>, PnField<&R::DeflInstYLimit>, PnField<&R::DeflInstZLimit>,
    PnField<&R::AuxFlag>,
    PnField<&R::SuppCondY>, PnField<&R::SuppCondZ>, PnField<&R::CoefY>, PnField<&R::CoefZ>,
    PnField<&R::LoadLevel>, PnField<&R::AuxFactor>, PnField<&R::LaterBuck>, PnField<&R::UppFlange>,
    PnField<&R::LowFlange>, PnField<&R::UppFlangeCoef>, PnField<&R::LowFlangeCoef>, PnField<&R::Anetto>,
    PnField<&R::gammaM0>, PnField<&R::AuxValue>, PnField<&R::Fire_speedval>, PnField<&R::Fire_resist>,
    PnField<&R::TimbClass>, PnField<&R::AuxShort>, PnField<&R::FourrType>, PnField<&R::LEffect>,
    PnField<&R::FireFlags>, PnField<&R::FireSides>, PnField<&R::MoisFull>, PnField<&R::DoVerify>,
    PnField<&R::CurveType>, PnField<&R::CurveAngle>,
    PnField<&R::AuxMode>, PnField<&R::DeflOption>, PnField<&R::IsPipe>, PnField<&R::CamberOn>,
    PnField<&R::CamberMode>, PnField<&R::CamberY>, PnField<&R::CamberZ>, PnField<&R::PointsFlags>,
    PnField<&R::PointsSel, 0>, PnField<&R::PointsSel, 1>, PnField<&R::PointsSel, 2>, PnField<&R::PointsSel, 3>,
};

constexpr RecordField<R> kPnPointLists[] = {
    PnField<&R::PointLists, 0>, PnField<&R::PointLists, 1>, PnField<&R::PointLists, 2>, PnField<&R::PointLists, 3>,
};

constexpr RecordField<R> kPnBraces[] = {PnField<&R::IntBracesY>, PnField<&R::IntBracesZ>};

// The name; 33 longs and 22 doubles up to the marker.
static_assert(modulecore::CountInChannel<R>(kPnItemsBeforeMarker, STREAM_CHANNEL_STRINGS) == 1);
static_assert(modulecore::CountInChannel<R>(kPnItemsBeforeMarker, STREAM_CHANNEL_LONGS) == 33);
static_assert(modulecore::CountInChannel<R>(kPnItemsBeforeMarker, STREAM_CHANNEL_DOUBLES) == 22);

bool FitsPnShort(LONG value)
{
    return value >= std::numeric_limits<SHORT>::min() && value <= std::numeric_limits<SHORT>::max();
}

// Eleven rounds of one pair for each list in turn: the layout before the lists had counts.
void ReadUncountedPointLists(StreamReader& reader, MembDefRecord& record)
{
    for (int round = 0; round < kPnOldPointRounds && reader.ok(); ++round)
        for (PointList& list : record.PointLists) {
            PointPair pair;
            if (reader.Double(pair.position).Double(pair.value).ok()) list.push_back(pair);
        }
}

// The long after the selections: the list marker before the counted lists and the braces flags,
// or in the older layout the braces flags before the uncounted lists. False when a read fails or
// the flags do not fit their 16 bits.
bool ReadPointListsAndFlags(StreamReader& reader, MembDefRecord& record)
{
    LONG first = 0;
    if (!reader.Long(first).ok()) return false;
    if (first == kPnListMarker) {
        modulecore::ReadFieldsOf<kPnPointLists>(reader, record);
        return reader.ExactShort(record.IntBracesFlags).ok();
    }
    if (!FitsPnShort(first)) return false;
    record.IntBracesFlags = static_cast<SHORT>(first);
    ReadUncountedPointLists(reader, record);
    return reader.ok();
}

bool ReadPnDefinition(StreamReader& reader, HostDataStream* stream, MembDefRecord& record)
{
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return false;
    modulecore::ReadFieldsOf<kPnItemsBeforeMarker>(reader, record);
    if (!reader.ok()) return false;
    if (version == 1) record.PointsFlags |= kPnVersion1PointFlags;
    if (!ReadPointListsAndFlags(reader, record)) return false;
    modulecore::ReadFieldsOf<kPnBraces>(reader, record);
    return reader.ok();
}

}  // namespace

void ResolveRelativeLengths(MembDefRecord& record, double memberLength)
{
    codefw::ResolveRelativeLength(record.SystemLengthY, memberLength);
    codefw::ResolveRelativeLength(record.SystemLengthZ, memberLength);
}

int WriteMemberDefinition(const MembDefRecord& record, HostDataStream* stream)
{
    if (!stream) return 0;
    StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kPnFormatVersion);
    modulecore::WriteFieldsOf<kPnItemsBeforeMarker>(writer, record);
    writer.Long(kPnListMarker);
    modulecore::WriteFieldsOf<kPnPointLists>(writer, record);
    writer.Short(record.IntBracesFlags);
    modulecore::WriteFieldsOf<kPnBraces>(writer, record);
    return writer.ok() ? 1 : 0;
}

int ReadMemberDefinition(HostDataStream* stream, MembDefRecord& record, double memberLength, const TextSource& texts)
{
    InitMembDefRecord(kPnMemberTypeOnRead, record, texts);
    if (!stream) return 0;
    StreamReader reader(stream);
    if (!ReadPnDefinition(reader, stream, record)) return 0;
    ResolveRelativeLengths(record, memberLength);
    return 1;
}

}  // namespace woodpol
