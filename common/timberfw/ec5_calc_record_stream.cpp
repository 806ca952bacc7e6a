#include "common/timberfw/ec5_calc_record_stream.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "common/modulecore/stream_fields.h"

namespace timberfw {
namespace {

using R = EC5_CalcRecord;
using M = EC5_Messages;
using Field = modulecore::RecordField<R>;

template <auto Member>
constexpr Field F = modulecore::Field<R, Member>();
template <auto Member>
constexpr Field Defl = modulecore::Field<R, &R::Messages, Member>();

// The fields in the writer's order; each channel keeps its own order, so the reader walks the
// same blocks in another order and meets every field at the same position of its channel.
constexpr std::array<Field, 151> kFields = {
    // D1-D56: RatioLimit travels before Wy and Wz although it follows them in the record
    F<&R::TauYd>, F<&R::TauZd>, F<&R::ReservedD3>, F<&R::ReservedD4>, F<&R::SigT0d>, F<&R::SigN0d>,
    F<&R::SigMyd1>, F<&R::SigMzd1>, F<&R::SigMyd2>, F<&R::SigMzd2>, F<&R::LatMcrit>, F<&R::LatSigMcrit>,
    F<&R::ReservedD13>, F<&R::BetaC>, F<&R::Ky>, F<&R::Kz>, F<&R::Kc>, F<&R::Kcy>, F<&R::Kcz>, F<&R::BuckLy>,
    F<&R::BuckLz>, F<&R::BuckLefy>, F<&R::BuckLefz>, F<&R::BuckLay>, F<&R::BuckLaz>, F<&R::LambdaY>,
    F<&R::LambdaZ>, F<&R::LatLambdaRel>, F<&R::LatLef>, F<&R::SigCrY>, F<&R::SigCrZ>, F<&R::LamRelY>,
    F<&R::LamRelZ>, F<&R::KCrit>, F<&R::Kmod>, F<&R::KhY>, F<&R::KhZ>, F<&R::KhT>, F<&R::Km>, F<&R::Ft0d>,
    F<&R::Fc0d>, F<&R::FmYd>, F<&R::FmZd>, F<&R::Fvd>, F<&R::SigMyGov>, F<&R::SigMzGov>, F<&R::MaxRatio>,
    F<&R::RatioAxial>, F<&R::RatioCombined>, F<&R::RatioCombinedBuck>, F<&R::RatioLatBuck>, F<&R::RatioShearZ>,
    F<&R::RatioShearY>, F<&R::RatioLimit>, F<&R::Wy>, F<&R::Wz>,
    // L1-L9
    F<&R::FinalResults>, F<&R::SlendernessExceeded>, F<&R::BuckYActive>, F<&R::BuckZActive>, F<&R::GovernIndex>,
    F<&R::ForceCase>, F<&R::CombinedIndex>, F<&R::CombinedBuckIndex>, F<&R::CheckFlags>,
    // D57-D78
    F<&R::RatioTaperAlpha>, F<&R::RatioTaper0>, F<&R::RatioTaper>, F<&R::RatioApexBend>, F<&R::RatioApexT90>,
    F<&R::SigM0d>, F<&R::SigMAlphad>, F<&R::SigMApexd>, F<&R::SigT90d>, F<&R::FmAlphad>, F<&R::Fc90d>,
    F<&R::Ft90d>, F<&R::Kls>, F<&R::Kvol>, F<&R::Kr>, F<&R::Kl>, F<&R::Kp>, F<&R::Kdis>, F<&R::Alpha>, F<&R::Hap>,
    F<&R::Rin>, F<&R::LamT>,
    // L10-L18
    F<&R::IsFire>, F<&R::FireSideProt2>, F<&R::FireSideProt0>, F<&R::FireSideProt1>, F<&R::FireSideProt3>,
    F<&R::FireReducedProps>, F<&R::FireRoundCorners>, F<&R::FireUserRate>, F<&R::MoisFull>,
    // D79-D127
    F<&R::FireRateInput>, F<&R::FireTime>, F<&R::FireCornerR>, F<&R::FireDef>, F<&R::FirePerimeter>,
    F<&R::FireBetaN>, F<&R::FireBeta0>, F<&R::FireDchar>, F<&R::FireB1>, F<&R::FireH1>, F<&R::FireA1>,
    F<&R::FireAv1a>, F<&R::FireAv1b>, F<&R::FireGap1>, F<&R::FirePartB1a>, F<&R::FirePartB1b>, F<&R::FireB2>,
    F<&R::FireH2>, F<&R::FireA2>, F<&R::FireGap2>, F<&R::FirePartB2a>, F<&R::FirePartB2b>, F<&R::FireIy1>,
    F<&R::FireIz1>, F<&R::FireEz1a>, F<&R::FireEz1b>, F<&R::FireEy1a>, F<&R::FireEy1b>, F<&R::FireIy2>,
    F<&R::FireIz2>, F<&R::FireEz2a>, F<&R::FireEz2b>, F<&R::FireEy2a>, F<&R::FireEy2b>, F<&R::KmodFiC>,
    F<&R::KmodFiT>, F<&R::KmodFiM>, F<&R::Kfi>, F<&R::Itor>, Defl<&M::DeflFinY>, Defl<&M::DeflFinYLoad>,
    Defl<&M::DeflInstY>, Defl<&M::DeflInstYLoad>, Defl<&M::DispX>, Defl<&M::DeflFinZ>, Defl<&M::DeflFinZLoad>,
    Defl<&M::DeflInstZ>, Defl<&M::DeflInstZLoad>, Defl<&M::DispY>,
    // S1-S6
    Defl<&M::CaseTextFinY>, Defl<&M::CaseTextInstY>, Defl<&M::CaseTextDispX>, Defl<&M::CaseTextFinZ>,
    Defl<&M::CaseTextInstZ>, Defl<&M::CaseTextDispY>,
};

static_assert(modulecore::CountInChannel<R>(kFields, STREAM_CHANNEL_LONGS) == 18);
static_assert(modulecore::CountInChannel<R>(kFields, STREAM_CHANNEL_DOUBLES) == 127);
static_assert(modulecore::CountInChannel<R>(kFields, STREAM_CHANNEL_STRINGS) == 6);

// A run of the table in one channel: where it starts and how many fields it holds.
struct Block {
    std::size_t first;
    std::size_t count;
};

constexpr Block After(Block previous, std::size_t count)
{
    return {previous.first + previous.count, count};
}

constexpr Block kDoublesToWz{0, 56};
constexpr Block kFirstLongs = After(kDoublesToWz, 9);
constexpr Block kTaperDoubles = After(kFirstLongs, 22);
constexpr Block kFireLongs = After(kTaperDoubles, 9);
constexpr Block kLastDoubles = After(kFireLongs, 49);
constexpr Block kTexts = After(kLastDoubles, 6);

constexpr std::array kWriteOrder = {kDoublesToWz, kFirstLongs, kTaperDoubles, kFireLongs, kLastDoubles, kTexts};
constexpr std::array kReadOrder = {kDoublesToWz, kFirstLongs, kFireLongs, kTaperDoubles, kLastDoubles, kTexts};

constexpr bool OneChannel(Block block)
{
    for (std::size_t i = block.first; i < block.first + block.count; ++i)
        if (modulecore::ChannelOf(kFields[i].kind) != modulecore::ChannelOf(kFields[block.first].kind)) return false;
    return true;
}

static_assert(kTexts.first + kTexts.count == kFields.size());
static_assert(OneChannel(kDoublesToWz) && OneChannel(kFirstLongs) && OneChannel(kTaperDoubles) &&
              OneChannel(kFireLongs) && OneChannel(kLastDoubles) && OneChannel(kTexts));

std::span<const Field> FieldsOf(Block block)
{
    return std::span<const Field>(kFields).subspan(block.first, block.count);
}

}  // namespace

int WriteResultsRecord(const EC5_CalcRecord& record, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream);
    for (Block block : kWriteOrder) modulecore::WriteFields(writer, record, FieldsOf(block));
    return writer.ok() ? 1 : 0;
}

int ReadResultsRecord(HostDataStream* stream, EC5_CalcRecord& record)
{
    modulecore::StreamReader reader(stream);
    EC5_CalcRecord read;
    for (Block block : kReadOrder) modulecore::ReadFields(reader, read, FieldsOf(block));
    if (!reader.ok()) return 0;
    record = std::move(read);
    return 1;
}

}  // namespace timberfw
