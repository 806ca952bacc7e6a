/*
 * Moves the results record to and from a host data stream through a single table of fields, so
 * writing and reading cannot drift apart in order. Each entry is a compile-time constant built
 * from a member pointer by one of three templates: plain, 16-bit, or unchecked for the text block.
 * Longs, doubles and strings travel in separate channels, so an entry's place matters only among
 * entries of its own channel. The two public functions just hand the table to modulecore, and
 * static asserts tie its size to the counts in the header.
 */
#include "modules/steelru/calc/result_stream.h"

#include "common/modulecore/stream_fields.h"

namespace steelru {
namespace {

using SnipRes = CODE_Result;
using SnipText = CODE_ResultText;
using SnipField = modulecore::RecordField<SnipRes>;

// The path is a member pointer, followed by an index when the member is an array:
// Snip<&SnipRes::Stresses, 5> is element 5 alone. An array therefore needs one entry for each
// element to be carried.
template <auto... Path>
constexpr SnipField Snip = modulecore::Field<SnipRes, Path...>();

// A 16-bit field: written sign-extended, read back only when the long fits.
template <auto Member>
constexpr SnipField SnipShort = [] {
    // Starts from the ordinary field and replaces only its reader, so writing stays as modulecore
    // defines it for the member's type.
    SnipField field = modulecore::Field<SnipRes, Member>();
    // A long of 40000 is above the 16-bit maximum of 32767 and is refused, where a plain narrowing
    // would turn it into -25536. Member is a template argument, so the lambda needs no capture.
    field.read = [](modulecore::StreamReader& reader, SnipRes& record) { reader.ExactShort(record.*Member); };
    return field;
}();

// The text block carries the point selection as raw bits: no number to check.
template <auto Member>
constexpr SnipField SnipTextField = modulecore::UncheckedField<SnipRes, &SnipRes::ResultText, Member>();

// The order here is the stream format: moving an entry within its channel makes existing streams
// read into the wrong members. Several arrays are deliberately not in index order, so do not sort
// them: Stresses has 5 before 4, WebCritical runs 0, 2, 1, 3, and StrengthRatios is split, with 9
// to 12, 21 and 22 in part 10 and the rest in part 5. Together those two parts carry each of the
// elements 0 to 22 once.
constexpr SnipField kSnipFields[] = {
    // longs
    Snip<&SnipRes::Status>, Snip<&SnipRes::MisesPoint>, Snip<&SnipRes::SlendernessChecked>, Snip<&SnipRes::Flags>,
    SnipShort<&SnipRes::SectionFamily>, SnipShort<&SnipRes::StressState>, SnipShort<&SnipRes::BucklingOnY>,
    SnipShort<&SnipRes::BucklingOnZ>, SnipShort<&SnipRes::GoverningFibreY>, SnipShort<&SnipRes::GoverningFibreZ>,
    SnipShort<&SnipRes::CompressedFlange>, SnipShort<&SnipRes::StrengthIndex>, SnipShort<&SnipRes::StrengthCase>,
    SnipShort<&SnipRes::StabilityIndex>, SnipShort<&SnipRes::StabilityCase>,
    // doubles 1: the values the host asks for
    Snip<&SnipRes::SlendernessY>, Snip<&SnipRes::SlendernessZ>, Snip<&SnipRes::Ratio>, Snip<&SnipRes::RatioLimit>,
    // 2: stresses, element 5 before element 4
    Snip<&SnipRes::Stresses, 0>, Snip<&SnipRes::Stresses, 1>, Snip<&SnipRes::Stresses, 2>,
    Snip<&SnipRes::Stresses, 3>, Snip<&SnipRes::Stresses, 5>, Snip<&SnipRes::Stresses, 4>,
    Snip<&SnipRes::Stresses, 6>, Snip<&SnipRes::Stresses, 7>, Snip<&SnipRes::Stresses, 8>,
    Snip<&SnipRes::Stresses, 9>, Snip<&SnipRes::Stresses, 10>, Snip<&SnipRes::Stresses, 11>,
    Snip<&SnipRes::Stresses, 12>, Snip<&SnipRes::Stresses, 13>,
    // 3
    Snip<&SnipRes::Spare1>, Snip<&SnipRes::WebRatio>, Snip<&SnipRes::WebRatio2>, Snip<&SnipRes::LoadedFlangeValue>,
    Snip<&SnipRes::WarpingConstant>, Snip<&SnipRes::TorsionConstant>, Snip<&SnipRes::FlangeRatio>,
    Snip<&SnipRes::FlangeRatio2>, Snip<&SnipRes::FlangeRatio3>,
    // 4
    Snip<&SnipRes::Ry>, Snip<&SnipRes::Ru>, Snip<&SnipRes::Rs>, Snip<&SnipRes::Elasticity>,
    Snip<&SnipRes::ShearModulus>, Snip<&SnipRes::ModulusY1>, Snip<&SnipRes::GammaCStrength>,
    Snip<&SnipRes::GammaCStability>, Snip<&SnipRes::ModulusY2>, Snip<&SnipRes::ModulusY>, Snip<&SnipRes::ModulusZ1>,
    Snip<&SnipRes::ModulusZ2>, Snip<&SnipRes::ModulusZ>,
    // 5: strength ratios 0 to 8, 13 to 20, then the shear ratios
    Snip<&SnipRes::StrengthRatios, 0>, Snip<&SnipRes::StrengthRatios, 1>, Snip<&SnipRes::StrengthRatios, 2>,
    Snip<&SnipRes::StrengthRatios, 3>, Snip<&SnipRes::StrengthRatios, 4>, Snip<&SnipRes::StrengthRatios, 5>,
    Snip<&SnipRes::StrengthRatios, 6>, Snip<&SnipRes::StrengthRatios, 7>, Snip<&SnipRes::StrengthRatios, 8>,
    Snip<&SnipRes::StrengthRatios, 13>, Snip<&SnipRes::StrengthRatios, 14>, Snip<&SnipRes::StrengthRatios, 15>,
    Snip<&SnipRes::StrengthRatios, 16>, Snip<&SnipRes::StrengthRatios, 17>, Snip<&SnipRes::StrengthRatios, 18>,
    Snip<&SnipRes::StrengthRatios, 19>, Snip<&SnipRes::StrengthRatios, 20>, Snip<&SnipRes::StrengthAux, 0>,
    Snip<&SnipRes::StrengthAux, 1>,
    // 6
    Snip<&SnipRes::StabilityRatios, 0>, Snip<&SnipRes::StabilityRatios, 1>, Snip<&SnipRes::StabilityRatios, 2>,
    Snip<&SnipRes::StabilityRatios, 3>, Snip<&SnipRes::StabilityRatios, 4>, Snip<&SnipRes::StabilityRatios, 5>,
    Snip<&SnipRes::StabilityAux, 0>, Snip<&SnipRes::StabilityAux, 1>, Snip<&SnipRes::StabilityAux, 2>,
    Snip<&SnipRes::StabilityAux, 3>, Snip<&SnipRes::StabilityAux, 4>,
    // 7
    Snip<&SnipRes::LtbValues, 0>, Snip<&SnipRes::LtbValues, 1>, Snip<&SnipRes::LtbValues, 2>,
    Snip<&SnipRes::LtbValues, 3>, Snip<&SnipRes::LtbValues, 4>, Snip<&SnipRes::LtbValues, 5>,
    Snip<&SnipRes::LtbValues, 6>, Snip<&SnipRes::LtbValues, 7>, Snip<&SnipRes::LtbValues, 8>,
    Snip<&SnipRes::EccentricityY, 0>, Snip<&SnipRes::EccentricityY, 1>, Snip<&SnipRes::EccentricityY, 2>,
    Snip<&SnipRes::EccentricityY, 3>, Snip<&SnipRes::EccentricityY, 4>, Snip<&SnipRes::EccentricityY, 5>,
    Snip<&SnipRes::EccentricityZ, 0>, Snip<&SnipRes::EccentricityZ, 1>, Snip<&SnipRes::EccentricityZ, 2>,
    Snip<&SnipRes::EccentricityZ, 3>, Snip<&SnipRes::EccentricityZ, 4>, Snip<&SnipRes::EccentricityZ, 5>,
    // 8
    Snip<&SnipRes::LambdaY>, Snip<&SnipRes::LambdaZ>, Snip<&SnipRes::PhiAux>, Snip<&SnipRes::LambdaBarY>,
    Snip<&SnipRes::LambdaBarZ>, Snip<&SnipRes::PhiMin>, Snip<&SnipRes::PhiY>, Snip<&SnipRes::PhiZ>,
    Snip<&SnipRes::SectionProp10>, Snip<&SnipRes::SectionProp11>, Snip<&SnipRes::SectionProp13>,
    // 9
    Snip<&SnipRes::TableArgs, 0>, Snip<&SnipRes::TableArgs, 1>, Snip<&SnipRes::ShearDivisors, 0>,
    Snip<&SnipRes::ShearDivisors, 1>, Snip<&SnipRes::PlasticN>, Snip<&SnipRes::PlasticCx>, Snip<&SnipRes::PlasticCy>,
    Snip<&SnipRes::FibreFactors, 0>, Snip<&SnipRes::FibreFactors, 1>, Snip<&SnipRes::MisesSigma>,
    Snip<&SnipRes::LimitSlendernessY>, Snip<&SnipRes::LimitSlendernessZ>, Snip<&SnipRes::GammaN>,
    // 10: the local-stability and local plastic ratios
    Snip<&SnipRes::StrengthRatios, 11>, Snip<&SnipRes::StrengthRatios, 12>, Snip<&SnipRes::StrengthRatios, 9>,
    Snip<&SnipRes::StrengthRatios, 21>, Snip<&SnipRes::StrengthRatios, 10>, Snip<&SnipRes::StrengthRatios, 22>,
    // 11
    Snip<&SnipRes::Spare4>, Snip<&SnipRes::WebCritical, 0>, Snip<&SnipRes::WebCritical, 2>,
    Snip<&SnipRes::WebCritical, 1>, Snip<&SnipRes::WebCritical, 3>, Snip<&SnipRes::WebLimits, 0>,
    Snip<&SnipRes::WebLimits, 1>, Snip<&SnipRes::WebLimits, 2>, Snip<&SnipRes::WebLimits, 3>,
    Snip<&SnipRes::WebLimits, 4>, Snip<&SnipRes::WebLimits, 5>, Snip<&SnipRes::WebLimits, 6>,
    // 12: the text block
    SnipTextField<&SnipText::textValue1>, SnipTextField<&SnipText::textValue2>, SnipTextField<&SnipText::textValue3>,
    SnipTextField<&SnipText::textValue4>, SnipTextField<&SnipText::textValue5>, SnipTextField<&SnipText::textValue6>,
    SnipTextField<&SnipText::text1>, SnipTextField<&SnipText::text2>, SnipTextField<&SnipText::text3>,
    SnipTextField<&SnipText::text4>,
};

// Four plain longs and eleven 16-bit fields make 15. These asserts catch an entry added, dropped
// or landing in another channel, but not two entries of one channel swapped.
static_assert(modulecore::CountInChannel<SnipRes>(kSnipFields, STREAM_CHANNEL_LONGS) == kResultLongCount);
// Parts 1 to 11 hold 133 doubles, and the six textValue members of the text block bring them to
// 139.
static_assert(modulecore::CountInChannel<SnipRes>(kSnipFields, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
// text1 to text4 are the only strings.
static_assert(modulecore::CountInChannel<SnipRes>(kSnipFields, STREAM_CHANNEL_STRINGS) == kResultStringCount);

}  // namespace

// The record is only read, so a write that fails part way leaves it intact, though the stream may
// already hold the earlier values.
int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields<SnipRes>(record, stream, kSnipFields);
}

// The record is passed twice, once as the source of the values to keep and once as the target, so
// callers hand in a record that already holds meaningful values.
int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    // The fields a stream does not carry keep what the record held.
    return modulecore::ReadRecordFields<SnipRes>(stream, kSnipFields, record, record);
}

}  // namespace steelru
