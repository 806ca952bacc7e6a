#include "modules/steelru/calc/result_stream.h"

#include "common/modulecore/stream_fields.h"

namespace steelru {
namespace {

using SnipRecord = CODE_Result;
using SnipText = CODE_ResultText;
using SnipField = modulecore::RecordField<SnipRecord>;

template <auto... Path>
constexpr SnipField F = modulecore::Field<SnipRecord, Path...>();

// A 16-bit field: written sign-extended, read back only when the long fits.
template <auto Member>
constexpr SnipField S = [] {
    SnipField field = modulecore::Field<SnipRecord, Member>();
    field.read = [](modulecore::StreamReader& reader, SnipRecord& record) { reader.ExactShort(record.*Member); };
    return field;
}();

// The text block carries the point selection as raw bits: no number to check.
template <auto Member>
constexpr SnipField Text = modulecore::UncheckedField<SnipRecord, &SnipRecord::ResultText, Member>();

constexpr SnipField kSnipFields[] = {
    // longs
    F<&SnipRecord::Status>, F<&SnipRecord::MisesPoint>, F<&SnipRecord::SlendernessChecked>, F<&SnipRecord::Flags>, S<&SnipRecord::SectionFamily>,
    S<&SnipRecord::StressState>, S<&SnipRecord::BucklingOnY>, S<&SnipRecord::BucklingOnZ>, S<&SnipRecord::GoverningFibreY>, S<&SnipRecord::GoverningFibreZ>,
    S<&SnipRecord::CompressedFlange>, S<&SnipRecord::StrengthIndex>, S<&SnipRecord::StrengthCase>, S<&SnipRecord::StabilityIndex>, S<&SnipRecord::StabilityCase>,
    // doubles 1: the values the host asks for
    F<&SnipRecord::SlendernessY>, F<&SnipRecord::SlendernessZ>, F<&SnipRecord::Ratio>, F<&SnipRecord::RatioLimit>,
    // 2: stresses, element 5 before element 4
    F<&SnipRecord::Stresses, 0>, F<&SnipRecord::Stresses, 1>, F<&SnipRecord::Stresses, 2>, F<&SnipRecord::Stresses, 3>, F<&SnipRecord::Stresses, 5>,
    F<&SnipRecord::Stresses, 4>, F<&SnipRecord::Stresses, 6>, F<&SnipRecord::Stresses, 7>, F<&SnipRecord::Stresses, 8>, F<&SnipRecord::Stresses, 9>,
    F<&SnipRecord::Stresses, 10>, F<&SnipRecord::Stresses, 11>, F<&SnipRecord::Stresses, 12>, F<&SnipRecord::Stresses, 13>,
    // 3
    F<&SnipRecord::Spare1>, F<&SnipRecord::WebRatio>, F<&SnipRecord::WebRatio2>, F<&SnipRecord::LoadedFlangeValue>, F<&SnipRecord::WarpingConstant>,
    F<&SnipRecord::TorsionConstant>, F<&SnipRecord::FlangeRatio>, F<&SnipRecord::FlangeRatio2>, F<&SnipRecord::FlangeRatio3>,
    // 4
    F<&SnipRecord::Ry>, F<&SnipRecord::Ru>, F<&SnipRecord::Rs>, F<&SnipRecord::Elasticity>, F<&SnipRecord::ShearModulus>, F<&SnipRecord::ModulusY1>,
    F<&SnipRecord::GammaCStrength>, F<&SnipRecord::GammaCStability>, F<&SnipRecord::ModulusY2>, F<&SnipRecord::ModulusY>, F<&SnipRecord::ModulusZ1>,
    F<&SnipRecord::ModulusZ2>, F<&SnipRecord::ModulusZ>,
    // 5: strength ratios 0 to 8, 13 to 20, then the shear ratios
    F<&SnipRecord::StrengthRatios, 0>, F<&SnipRecord::StrengthRatios, 1>, F<&SnipRecord::StrengthRatios, 2>, F<&SnipRecord::StrengthRatios, 3>,
    F<&SnipRecord::StrengthRatios, 4>, F<&SnipRecord::StrengthRatios, 5>, F<&SnipRecord::StrengthRatios, 6>, F<&SnipRecord::StrengthRatios, 7>,
    F<&SnipRecord::StrengthRatios, 8>, F<&SnipRecord::StrengthRatios, 13>, F<&SnipRecord::StrengthRatios, 14>, F<&SnipRecord::StrengthRatios, 15>,
    F<&SnipRecord::StrengthRatios, 16>, F<&SnipRecord::StrengthRatios, 17>, F<&SnipRecord::StrengthRatios, 18>, F<&SnipRecord::StrengthRatios, 19>,
    F<&SnipRecord::StrengthRatios, 20>, F<&SnipRecord::StrengthAux, 0>, F<&SnipRecord::StrengthAux, 1>,
    // 6
    F<&SnipRecord::StabilityRatios, 0>, F<&SnipRecord::StabilityRatios, 1>, F<&SnipRecord::StabilityRatios, 2>, F<&SnipRecord::StabilityRatios, 3>,
    F<&SnipRecord::StabilityRatios, 4>, F<&SnipRecord::StabilityRatios, 5>, F<&SnipRecord::StabilityAux, 0>, F<&SnipRecord::StabilityAux, 1>,
    F<&SnipRecord::StabilityAux, 2>, F<&SnipRecord::StabilityAux, 3>, F<&SnipRecord::StabilityAux, 4>,
    // 7
    F<&SnipRecord::LtbValues, 0>, F<&SnipRecord::LtbValues, 1>, F<&SnipRecord::LtbValues, 2>, F<&SnipRecord::LtbValues, 3>, F<&SnipRecord::LtbValues, 4>,
    F<&SnipRecord::LtbValues, 5>, F<&SnipRecord::LtbValues, 6>, F<&SnipRecord::LtbValues, 7>, F<&SnipRecord::LtbValues, 8>,
    F<&SnipRecord::EccentricityY, 0>, F<&SnipRecord::EccentricityY, 1>, F<&SnipRecord::EccentricityY, 2>, F<&SnipRecord::EccentricityY, 3>,
    F<&SnipRecord::EccentricityY, 4>, F<&SnipRecord::EccentricityY, 5>, F<&SnipRecord::EccentricityZ, 0>, F<&SnipRecord::EccentricityZ, 1>,
    F<&SnipRecord::EccentricityZ, 2>, F<&SnipRecord::EccentricityZ, 3>, F<&SnipRecord::EccentricityZ, 4>, F<&SnipRecord::EccentricityZ, 5>,
    // 8
    F<&SnipRecord::LambdaY>, F<&SnipRecord::LambdaZ>, F<&SnipRecord::PhiAux>, F<&SnipRecord::LambdaBarY>, F<&SnipRecord::LambdaBarZ>, F<&SnipRecord::PhiMin>, F<&SnipRecord::PhiY>,
    F<&SnipRecord::PhiZ>, F<&SnipRecord::SectionProp10>, F<&SnipRecord::SectionProp11>, F<&SnipRecord::SectionProp13>,
    // 9
    F<&SnipRecord::TableArgs, 0>, F<&SnipRecord::TableArgs, 1>, F<&SnipRecord::ShearDivisors, 0>, F<&SnipRecord::ShearDivisors, 1>, F<&SnipRecord::PlasticN>,
    F<&SnipRecord::PlasticCx>, F<&SnipRecord::PlasticCy>, F<&SnipRecord::FibreFactors, 0>, F<&SnipRecord::FibreFactors, 1>, F<&SnipRecord::MisesSigma>,
    F<&SnipRecord::LimitSlendernessY>, F<&SnipRecord::LimitSlendernessZ>, F<&SnipRecord::GammaN>,
    // 10: the local-stability and local plastic ratios
    F<&SnipRecord::StrengthRatios, 11>, F<&SnipRecord::StrengthRatios, 12>, F<&SnipRecord::StrengthRatios, 9>, F<&SnipRecord::StrengthRatios, 21>,
    F<&SnipRecord::StrengthRatios, 10>, F<&SnipRecord::StrengthRatios, 22>,
    // 11
    F<&SnipRecord::Spare4>, F<&SnipRecord::WebCritical, 0>, F<&SnipRecord::WebCritical, 2>, F<&SnipRecord::WebCritical, 1>, F<&SnipRecord::WebCritical, 3>,
    F<&SnipRecord::WebLimits, 0>, F<&SnipRecord::WebLimits, 1>, F<&SnipRecord::WebLimits, 2>, F<&SnipRecord::WebLimits, 3>, F<&SnipRecord::WebLimits, 4>,
    F<&SnipRecord::WebLimits, 5>, F<&SnipRecord::WebLimits, 6>,
    // 12: the text block
    Text<&SnipText::textValue1>, Text<&SnipText::textValue2>, Text<&SnipText::textValue3>, Text<&SnipText::textValue4>, Text<&SnipText::textValue5>,
    Text<&SnipText::textValue6>, Text<&SnipText::text1>, Text<&SnipText::text2>, Text<&SnipText::text3>, Text<&SnipText::text4>,
};

static_assert(modulecore::CountInChannel<SnipRecord>(kSnipFields, STREAM_CHANNEL_LONGS) == kResultLongCount);
static_assert(modulecore::CountInChannel<SnipRecord>(kSnipFields, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
static_assert(modulecore::CountInChannel<SnipRecord>(kSnipFields, STREAM_CHANNEL_STRINGS) == kResultStringCount);

}  // namespace

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields<SnipRecord>(record, stream, kSnipFields);
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    // The fields a stream does not carry keep what the record held.
    return modulecore::ReadRecordFields<SnipRecord>(stream, kSnipFields, record, record);
}

}  // namespace steelru
