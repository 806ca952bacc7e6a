#include "modules/steeluk/calc/result_stream.h"

#include <cmath>

#include "common/codefw/not_checkable.h"
#include "common/modulecore/record_reset.h"
#include "common/modulecore/stream_fields.h"

namespace steeluk {
namespace {

using BsRes = CODE_Result;
using BsText = codefw::CODE_ResultText;
using BsRow = modulecore::ResetRow<BsRes>;

// Rows: a field the reset gives its start value (Bs), a 16-bit or 8-bit one that must fit its
// width when read (BsShort, BsLetter), and the fields the reset keeps (BsKept, and the text block:
// BsSelection carries the point selection as raw bits, no number to check).
template <auto Member>
constexpr BsRow Bs = modulecore::Resetting<BsRes, Member>(modulecore::Field<BsRes, Member>());
template <auto Member>
constexpr BsRow BsShort = modulecore::Resetting<BsRes, Member>(modulecore::ExactShortField<BsRes, Member>());
template <auto Member>
constexpr BsRow BsLetter = modulecore::Resetting<BsRes, Member>(modulecore::ExactByteField<BsRes, Member>());
template <auto Member>
constexpr BsRow BsKept = modulecore::Kept<BsRes>(modulecore::Field<BsRes, Member>());
template <auto Member>
constexpr BsRow BsText_ = modulecore::Kept<BsRes>(modulecore::Field<BsRes, &BsRes::ResultText, Member>());
template <auto Member>
constexpr BsRow BsSelection = modulecore::Kept<BsRes>(modulecore::UncheckedField<BsRes, &BsRes::ResultText, Member>());

// The fields in the writer's order; each channel receives its own in record order.
constexpr BsRow kBsRows[] = {
    // 1
    Bs<&BsRes::Status>, Bs<&BsRes::SlendernessY>, Bs<&BsRes::SlendernessZ>, Bs<&BsRes::Ratio>, Bs<&BsRes::RatioLimit>,
    Bs<&BsRes::Flags>, BsShort<&BsRes::SectionFamily>, BsShort<&BsRes::ForceCase>, BsShort<&BsRes::BucklingY>,
    BsShort<&BsRes::BucklingZ>,
    // 2
    Bs<&BsRes::StressSpare1>, Bs<&BsRes::StressSpare2>, Bs<&BsRes::SigmaNc>, Bs<&BsRes::SigmaNt>,
    Bs<&BsRes::SigmaMy1>, Bs<&BsRes::SigmaMz1>, Bs<&BsRes::SigmaMy2>, Bs<&BsRes::SigmaMz2>,
    Bs<&BsRes::SigmaMy1Scaled>, Bs<&BsRes::SigmaMz1Scaled>, Bs<&BsRes::SigmaMy2Scaled>, Bs<&BsRes::SigmaMz2Scaled>,
    // 3
    BsShort<&BsRes::SectionClass>, BsShort<&BsRes::WebClass>, BsShort<&BsRes::FlangeClass>,
    BsShort<&BsRes::Element3Class>, BsShort<&BsRes::Element4Class>, BsShort<&BsRes::WebShearClass>,
    // 4
    BsKept<&BsRes::WebRatio>, BsKept<&BsRes::Web2Ratio>, BsKept<&BsRes::Element4Ratio>, BsKept<&BsRes::Element3Ratio>,
    Bs<&BsRes::LambdaY>, Bs<&BsRes::LambdaZ>, Bs<&BsRes::FactorY>, Bs<&BsRes::FactorZ>, Bs<&BsRes::RobertsonY>,
    Bs<&BsRes::RobertsonZ>, Bs<&BsRes::LengthLT>, BsShort<&BsRes::LengthLTKind>,
    // 5
    Bs<&BsRes::WarpingConstant>, Bs<&BsRes::TorsionConstant>, Bs<&BsRes::FlangeRatio>, Bs<&BsRes::Flange2Ratio>,
    Bs<&BsRes::BetaW>, Bs<&BsRes::Py>, Bs<&BsRes::StrengthSpare>, Bs<&BsRes::ModulusE>, Bs<&BsRes::ModulusG>,
    Bs<&BsRes::Zy>, Bs<&BsRes::Sy>, Bs<&BsRes::Zz>, Bs<&BsRes::Sz>, Bs<&BsRes::ZeffY>, Bs<&BsRes::ZeffZ>,
    Bs<&BsRes::Aeff>, Bs<&BsRes::AvY>, Bs<&BsRes::AvZ>, Bs<&BsRes::ShiftY>, Bs<&BsRes::ShiftZ>,
    // 6
    BsShort<&BsRes::GoverningUFS>, Bs<&BsRes::UfsNc>, Bs<&BsRes::UfsNt>, Bs<&BsRes::UfsMy>, Bs<&BsRes::UfsMz>,
    Bs<&BsRes::UfsMyMz>, Bs<&BsRes::UfsNMy>, Bs<&BsRes::UfsNMz>, Bs<&BsRes::UfsNMyMz>, BsShort<&BsRes::GoverningShear>,
    Bs<&BsRes::UfsVy>, Bs<&BsRes::UfsVz>,
    // 7
    BsShort<&BsRes::GoverningUFB>, Bs<&BsRes::UfbMy>, Bs<&BsRes::UfbN>, Bs<&BsRes::UfbSpare>, Bs<&BsRes::UfbNMyMz>,
    BsShort<&BsRes::GoverningLTB>,
    // 8: UfbNMyMzLT to PczResistance
    Bs<&BsRes::UfbNMyMzLT>, Bs<&BsRes::UfbNyMyA>, Bs<&BsRes::UfbNzMyA>, Bs<&BsRes::UfbNzMzA>, Bs<&BsRes::UfbNyMzA>,
    Bs<&BsRes::UfbNyMyMzA>, Bs<&BsRes::UfbNzMyMzA>, Bs<&BsRes::UfbNMyMzA>, Bs<&BsRes::UfbNyMyB>, Bs<&BsRes::UfbNzMyB>,
    Bs<&BsRes::UfbNzMzB>, Bs<&BsRes::UfbNyMzB>, Bs<&BsRes::UfbNyMyMzB>, Bs<&BsRes::UfbNzMyMzB>, Bs<&BsRes::UfbNMyMzB>,
    Bs<&BsRes::UfbSpare1>, Bs<&BsRes::UfbSpare2>, Bs<&BsRes::UfbSpare3>, Bs<&BsRes::UfbSpare4>, Bs<&BsRes::UfbSpare5>,
    Bs<&BsRes::FlangeLimit1>, Bs<&BsRes::FlangeLimit2>, Bs<&BsRes::FlangeLimit3>, Bs<&BsRes::WebLimit1>,
    Bs<&BsRes::WebLimit2>, Bs<&BsRes::WebLimit3>, Bs<&BsRes::LimitExtra1>, Bs<&BsRes::LimitExtra2>, Bs<&BsRes::SeffY>,
    Bs<&BsRes::SeffZ>, Bs<&BsRes::LambdaL0>, Bs<&BsRes::BucklingParamU>, Bs<&BsRes::TorsionalIndexX>,
    Bs<&BsRes::SlendernessFactorV>, Bs<&BsRes::LambdaLT>, Bs<&BsRes::Mb>, Bs<&BsRes::EtaLT>, Bs<&BsRes::PeLT>,
    Bs<&BsRes::PhiLT>, Bs<&BsRes::Pb>, Bs<&BsRes::FactorMLT>, Bs<&BsRes::MomentLT>, Bs<&BsRes::PeY>, Bs<&BsRes::PeZ>,
    Bs<&BsRes::EtaY>, Bs<&BsRes::EtaZ>, Bs<&BsRes::PhiY>, Bs<&BsRes::PhiZ>, Bs<&BsRes::PcY>, Bs<&BsRes::PcZ>,
    Bs<&BsRes::PcyResistance>, Bs<&BsRes::PczResistance>,
    // 9
    BsLetter<&BsRes::CurveY>, BsLetter<&BsRes::CurveZ>,
    // 10: FactorMy to the text block's six numbers
    Bs<&BsRes::FactorMy>, Bs<&BsRes::FactorMyz>, Bs<&BsRes::FactorMz>, Bs<&BsRes::MyMax>, Bs<&BsRes::MzMax>,
    Bs<&BsRes::PvY>, Bs<&BsRes::PvZ>, Bs<&BsRes::ShearSpare1>, Bs<&BsRes::ShearSpare2>, Bs<&BsRes::PyZy1>,
    Bs<&BsRes::PyZy2>, Bs<&BsRes::McY1>, Bs<&BsRes::McY2>, Bs<&BsRes::MomentSpare1>, Bs<&BsRes::MomentSpare2>,
    Bs<&BsRes::PyZz1>, Bs<&BsRes::PyZz2>, Bs<&BsRes::McZ1>, Bs<&BsRes::McZ2>, Bs<&BsRes::Pc>, Bs<&BsRes::Pt>,
    Bs<&BsRes::Vb>, Bs<&BsRes::WebThickness>, Bs<&BsRes::FlangeThickness>, Bs<&BsRes::Element3Thickness>,
    Bs<&BsRes::Epsilon>, Bs<&BsRes::LambdaBase>, BsSelection<&BsText::textValue1>, BsSelection<&BsText::textValue2>,
    BsText_<&BsText::textValue3>, BsText_<&BsText::textValue4>, BsText_<&BsText::textValue5>,
    BsText_<&BsText::textValue6>,
    // 11
    BsText_<&BsText::text1>, BsText_<&BsText::text2>, BsText_<&BsText::text3>, BsText_<&BsText::text4>,
};

constexpr auto kBsFields = modulecore::FieldsOfRows<kBsRows, BsRes>();

static_assert(modulecore::CountInChannel<BsRes>(kBsFields, STREAM_CHANNEL_LONGS) == kResultLongCount);
static_assert(modulecore::CountInChannel<BsRes>(kBsFields, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
static_assert(modulecore::CountInChannel<BsRes>(kBsFields, STREAM_CHANNEL_STRINGS) == kResultStringCount);

// The plain doubles of the record, each read directly by the finiteness test; the text block's
// four deflection values are tested beside them.
constexpr std::size_t kBsCheckedCount = modulecore::CountCheckedNumbers<BsRes>(kBsFields);
constexpr auto kBsCheckedNumbers = modulecore::CheckedNumbers<BsRes, kBsCheckedCount>(kBsFields);
static_assert(kBsCheckedCount == kResultDoubleCount - 6, "every plain double of the record is tested");

bool TextValuesFinite(const BsText& text)
{
    return std::isfinite(text.textValue3) && std::isfinite(text.textValue4) && std::isfinite(text.textValue5) &&
           std::isfinite(text.textValue6);
}

}  // namespace

void CODE_Result::Reset()
{
    static const BsRes kStart{};
    modulecore::ResetRows<kBsRows>(*this, kStart);
}

LONG CODE_Result::NotCheckableReason() const
{
    return codefw::StoredReason(StrengthSpare);
}

bool ResultsFinite(const CODE_Result& record)
{
    return modulecore::NumbersFinite<kBsCheckedNumbers>(record) && TextValuesFinite(record.ResultText);
}

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields<BsRes>(record, stream, kBsFields);
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    // The fields a stream does not carry keep what the record held.
    return modulecore::ReadRecordFields<BsRes>(stream, kBsFields, record, record);
}

}  // namespace steeluk
