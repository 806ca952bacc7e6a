#include "modules/steelno/calc/result_stream.h"

#include <array>
#include <cstddef>
#include <utility>

#include "common/codefw/not_checkable.h"
#include "common/modulecore/stream_fields.h"

namespace steelno {
namespace {

using Res = CODE_Result;
using ResField = modulecore::RecordField<Res>;

// One field of the record and whether ResetResults keeps it.
struct NsField {
    ResField field;
    bool kept = false;
};

// A 16-bit field: written sign-extended, read back only when the long fits.
template <auto Member>
constexpr ResField NsShortField = [] {
    ResField field = modulecore::Field<Res, Member>();
    field.read = [](modulecore::StreamReader& reader, Res& record) { reader.ExactShort(record.*Member); };
    return field;
}();

template <auto Member>
constexpr NsField Ns{modulecore::Field<Res, Member>(), false};
template <auto Member>
constexpr NsField NsKept{modulecore::Field<Res, Member>(), true};
template <auto Member>
constexpr NsField NsShort{NsShortField<Member>, false};
template <auto Member>
constexpr NsField NsKeptShort{NsShortField<Member>, true};
// Kept, and carrying the point selection as raw bits: no number to check.
template <auto Member>
constexpr NsField NsRaw{modulecore::UncheckedField<Res, Member>(), true};
template <auto Member>
constexpr NsField NsText{modulecore::Field<Res, Member>(), true};

// The fields in the writer's order; each channel receives its own in record order.
constexpr NsField kNsFields[] = {
    // longs 1
    Ns<&Res::Status>,
    // doubles 1 to 4
    Ns<&Res::SlendernessYOut>, Ns<&Res::SlendernessZOut>, Ns<&Res::Ratio>, Ns<&Res::RatioLimit>,
    // longs 2 to 6
    Ns<&Res::CheckFlags>, NsShort<&Res::SectionFamily>, NsShort<&Res::ForceCase>, NsShort<&Res::BuckActiveY>,
    NsShort<&Res::BuckActiveZ>,
    // doubles 5 to 16
    Ns<&Res::Reserved1>, Ns<&Res::Reserved2>, Ns<&Res::SigmaN>, Ns<&Res::SigmaNTension>, Ns<&Res::SigmaMyTop>,
    Ns<&Res::SigmaMzLeft>, Ns<&Res::SigmaMyBottom>, Ns<&Res::SigmaMzRight>, Ns<&Res::SigmaMyTopB>,
    Ns<&Res::SigmaMzLeftB>, Ns<&Res::SigmaMyBottomB>, Ns<&Res::SigmaMzRightB>,
    // longs 7 to 11
    NsShort<&Res::SectionClass>, NsKeptShort<&Res::PartClassA>, NsKeptShort<&Res::PartClassB>,
    NsKeptShort<&Res::PartClassC>, NsKeptShort<&Res::PartClassD>,
    // doubles 17 to 38
    NsKept<&Res::PartRatioA>, NsKept<&Res::PartRatioB>, NsKept<&Res::PartRatioC>, Ns<&Res::BuckFactorY>,
    Ns<&Res::BuckFactorZ>, Ns<&Res::LambdaY>, Ns<&Res::LambdaZ>, Ns<&Res::LambdaRelY>, Ns<&Res::LambdaRelZ>,
    Ns<&Res::LambdaRelLT>, Ns<&Res::LambdaRelMax>, Ns<&Res::KY>, Ns<&Res::KZ>, Ns<&Res::KLT>, Ns<&Res::NplD>,
    Ns<&Res::NuD>, Ns<&Res::NtD>, Ns<&Res::NcD>, Ns<&Res::NkdY>, Ns<&Res::NkdZ>, Ns<&Res::Nkd>, Ns<&Res::LengthLT>,
    // longs 12
    NsShort<&Res::CompressedFlange>,
    // doubles 39 to 106
    Ns<&Res::ExpAlpha>, Ns<&Res::ExpBeta>, Ns<&Res::C1>, Ns<&Res::C2>, Ns<&Res::Iw>, Ns<&Res::It>, Ns<&Res::MuY>,
    Ns<&Res::MuZ>, Ns<&Res::MuLT>, Ns<&Res::MplDY>, Ns<&Res::MplDZ>, Ns<&Res::MelDY>, Ns<&Res::MelDZ>,
    Ns<&Res::MdY>, Ns<&Res::MdZ>, Ns<&Res::MNdY>, Ns<&Res::MNdZ>, Ns<&Res::MVdY>, Ns<&Res::MVdZ>, Ns<&Res::MbD>,
    Ns<&Res::MeffLT>, Ns<&Res::Mcr>, Ns<&Res::VdY>, Ns<&Res::VdZ>, Ns<&Res::ChiY>, Ns<&Res::ChiZ>, Ns<&Res::ChiMin>,
    Ns<&Res::PartRatioD>, Ns<&Res::PartRatioE>, Ns<&Res::PhiLT>, Ns<&Res::ChiLT>, Ns<&Res::LoadLevelZg>,
    Ns<&Res::GammaM0>, Ns<&Res::GammaM1>, Ns<&Res::GammaM2>, Ns<&Res::BetaA>, Ns<&Res::BetaW>, Ns<&Res::BetaMY>,
    Ns<&Res::BetaMZ>, Ns<&Res::BetaMLT>, Ns<&Res::BetaMLT2>, Ns<&Res::Reserved3>, Ns<&Res::Fy>, Ns<&Res::Fu>,
    Ns<&Res::E>, Ns<&Res::G>, Ns<&Res::WelY>, Ns<&Res::WplY>, Ns<&Res::WelZ>, Ns<&Res::WplZ>, Ns<&Res::WeffY>,
    Ns<&Res::WeffZ>, Ns<&Res::Aeff>, Ns<&Res::AvY>, Ns<&Res::AvZ>, Ns<&Res::ENy>, Ns<&Res::ENz>, Ns<&Res::CurveY>,
    Ns<&Res::CurveZ>, Ns<&Res::AlphaY>, Ns<&Res::AlphaZ>, Ns<&Res::PhiY>, Ns<&Res::PhiZ>, Ns<&Res::Reserved4>,
    Ns<&Res::Reserved5>, Ns<&Res::Reserved6>, Ns<&Res::Reserved7>, Ns<&Res::Reserved8>,
    // longs 13
    NsShort<&Res::UfsGoverning>,
    // doubles 107 to 112
    Ns<&Res::UfsN>, Ns<&Res::UfsMy>, Ns<&Res::UfsMz>, Ns<&Res::UfsNMy>, Ns<&Res::UfsNMz>, Ns<&Res::UfsBiax>,
    // longs 14
    NsShort<&Res::UfsShearGoverning>,
    // doubles 113 to 117
    Ns<&Res::UfsVy>, Ns<&Res::UfsVz>, Ns<&Res::UfsMyVz>, Ns<&Res::UfsMzVy>, Ns<&Res::UfsNMyVz>,
    // longs 15
    NsShort<&Res::UfbGoverning>,
    // doubles 118 to 121
    Ns<&Res::UfbN>, Ns<&Res::UfbMy>, Ns<&Res::UfbMyMz>, Ns<&Res::UfbNM>,
    // longs 16
    NsShort<&Res::UfbLtActive>,
    // doubles 122 to 129
    Ns<&Res::UfbNMLt>, Ns<&Res::MdYfl>, NsRaw<&Res::Reserved9>, NsRaw<&Res::Reserved10>, NsKept<&Res::Reserved11>,
    NsKept<&Res::Reserved12>, NsKept<&Res::Reserved13>, NsKept<&Res::Reserved14>,
    // the texts
    NsText<&Res::Text1>, NsText<&Res::Text2>, NsText<&Res::Text3>, NsText<&Res::Text4>,
};

template <std::size_t... I>
constexpr std::array<ResField, sizeof...(I)> StreamFields(std::index_sequence<I...>)
{
    return {kNsFields[I].field...};
}

constexpr auto kNsStreamFields = StreamFields(std::make_index_sequence<std::size(kNsFields)>{});

static_assert(modulecore::CountInChannel<Res>(kNsStreamFields, STREAM_CHANNEL_LONGS) == kResultLongCount);
static_assert(modulecore::CountInChannel<Res>(kNsStreamFields, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
static_assert(modulecore::CountInChannel<Res>(kNsStreamFields, STREAM_CHANNEL_STRINGS) == kResultStringCount);

constexpr std::size_t kNsCheckedCount = modulecore::CountCheckedNumbers<Res>(kNsStreamFields);
constexpr auto kNsCheckedNumbers = modulecore::CheckedNumbers<Res, kNsCheckedCount>(kNsStreamFields);
static_assert(modulecore::OnlyOwnNumbersChecked<Res>(kNsStreamFields));

// One field back to the value a new record starts with, unless the record keeps it.
template <std::size_t I>
void ResetNsField(Res& record, const Res& start)
{
    constexpr NsField entry = kNsFields[I];
    if constexpr (!entry.kept) {
        if constexpr (entry.field.number != nullptr)
            record.*(entry.field.number) = start.*(entry.field.number);
        else if constexpr (entry.field.whole != nullptr)
            record.*(entry.field.whole) = start.*(entry.field.whole);
        else {
            static_assert(entry.field.half != nullptr, "a reset field that is no number of the record");
            record.*(entry.field.half) = start.*(entry.field.half);
        }
    }
}

template <std::size_t... I>
void ResetNsFields(Res& record, std::index_sequence<I...>)
{
    static const Res start{};
    (ResetNsField<I>(record, start), ...);
}

}  // namespace

void CODE_Result::ResetResults()
{
    ResetNsFields(*this, std::make_index_sequence<std::size(kNsFields)>{});
}

LONG CODE_Result::NotCheckableReason() const
{
    return codefw::StoredReason(Reserved3);
}

bool ResultsFinite(const CODE_Result& record)
{
    return modulecore::NumbersFinite<kNsCheckedNumbers>(record);
}

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields<Res>(record, stream, kNsStreamFields);
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    return modulecore::ReadRecordFields<Res>(stream, kNsStreamFields, record, record);
}

}  // namespace steelno
