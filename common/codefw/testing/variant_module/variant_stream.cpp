#include "common/codefw/testing/variant_module/variant_stream.h"

#include <span>

#include "common/codefw/buck_axis_stream.h"
#include "common/codefw/definition_stream.h"
#include "common/modulecore/stream_fields.h"

namespace variantmodule {
namespace {

using modulecore::Field;
using modulecore::RecordField;
using R = VariantRecord;

constexpr LONG kFormatVersion = 2;
constexpr LONG kMemberTypeOnRead = 2;
constexpr LONG kFirstLayoutPointFlags = 0xF0;
// Without the marker, buckling type 12 is the later type 13 with factor 1.
constexpr SHORT kUnmarkedPointsType = 12;
constexpr SHORT kPointsType = 13;

// Up to the marker: the name, then lengths, deflection checks, limits and the last integer.
constexpr RecordField<R> kNamePart[] = {
    Field<R, &R::name>(),
    Field<R, &R::lengths, 0>(),   Field<R, &R::lengths, 1>(),   Field<R, &R::lengths, 2>(),
    Field<R, &R::lengths, 3>(),   Field<R, &R::deflCheck, 0>(), Field<R, &R::deflCheck, 1>(),
    Field<R, &R::deflCheck, 2>(), Field<R, &R::deflCheck, 3>(), Field<R, &R::deflLimit, 0>(),
    Field<R, &R::deflLimit, 1>(), Field<R, &R::deflLimit, 2>(), Field<R, &R::deflLimit, 3>(),
    Field<R, &R::lastInt>(),
};

// After the marker; the first field stands in its place in data without it.
constexpr RecordField<R> kParamPart[] = {
    Field<R, &R::suppCondY>(),       Field<R, &R::suppCondZ>(),       Field<R, &R::coefY>(),
    Field<R, &R::coefZ>(),           Field<R, &R::loadY>(),           Field<R, &R::loadZ>(),
    Field<R, &R::loadLevel>(),       Field<R, &R::loadLevelValue>(),  Field<R, &R::laterBuck>(),
    Field<R, &R::uppFlange>(),       Field<R, &R::lowFlange>(),       Field<R, &R::uppFlangeCoef>(),
    Field<R, &R::lowFlangeCoef>(),   Field<R, &R::netAreaFactor>(),   Field<R, &R::extraFactor>(),
    Field<R, &R::extraFlag1>(),      Field<R, &R::extraFlag2>(),      Field<R, &R::gammaM1>(),
    Field<R, &R::gammaM2>(),         Field<R, &R::thermal>(),         Field<R, &R::optionFlag>(),
    Field<R, &R::checkModeOn>(),     Field<R, &R::checkModeSecond>(), Field<R, &R::modeValue1>(),
    Field<R, &R::modeValue2>(),      Field<R, &R::pointFlags>(),      Field<R, &R::pointShorts, 0>(),
    Field<R, &R::pointShorts, 1>(),  Field<R, &R::pointShorts, 2>(),  Field<R, &R::pointShorts, 3>(),
    Field<R, &R::points, 0>(),       Field<R, &R::points, 1>(),       Field<R, &R::points, 2>(),
    Field<R, &R::points, 3>(),
};

void TakeUnmarkedType(SHORT& type, double& factor)
{
    if (type != kUnmarkedPointsType) return;
    type = kPointsType;
    factor = 1.0;
}

// The parameter part after the name part: with the marker, or with suppCondY in its place.
void ReadParamPart(modulecore::StreamReader& reader, VariantRecord& record)
{
    LONG first = 0;
    if (!reader.Long(first).ok()) return;
    const bool marked = first == kVariantMarker;
    const std::span<const RecordField<R>> fields(kParamPart);
    if (!marked) record.suppCondY = static_cast<SHORT>(first);
    modulecore::ReadFields<R>(reader, record, marked ? fields : fields.subspan(1));
    if (marked || !reader.ok()) return;
    TakeUnmarkedType(record.suppCondY, record.coefY);
    TakeUnmarkedType(record.suppCondZ, record.coefZ);
}

}  // namespace

void ResolveVariantLengths(VariantRecord& record, double memberLength)
{
    for (double& length : record.lengths) codefw::ResolveRelativeLength(length, memberLength);
}

int WriteVariantRecord(const VariantRecord& record, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream);
    codefw::WriteDefinitionVersion(writer, kFormatVersion);
    modulecore::WriteFields<R>(writer, record, kNamePart);
    writer.Long(kVariantMarker);
    modulecore::WriteFields<R>(writer, record, kParamPart);
    if (!writer.ok()) return 0;
    return codefw::WriteBuckAxisBlocks(record.buckAxisY, record.buckAxisZ, stream);
}

int ReadVariantRecord(HostDataStream* stream, VariantRecord& record, double memberLength,
                      const codefw::TextSource& texts)
{
    InitVariantRecord(kMemberTypeOnRead, record, texts);
    if (!stream) return 0;
    modulecore::StreamReader reader(stream);
    LONG version = 1;
    if (!codefw::ReadDefinitionVersion(reader, stream, version)) return 0;
    modulecore::ReadFields<R>(reader, record, kNamePart);
    ReadParamPart(reader, record);
    if (!reader.ok()) return 0;
    if (version == 1) record.pointFlags |= kFirstLayoutPointFlags;
    ResolveVariantLengths(record, memberLength);
    return codefw::ReadTrailingBuckAxisBlocks(record.buckAxisY, record.buckAxisZ, stream);
}

}  // namespace variantmodule
