// The Eurocode 5 results record in a host data stream: 18 longs, 127 doubles and 6 strings. The
// layout is an exchange format between builds of the module and does not change. 16-bit fields
// travel as sign-extended longs; a long read back keeps its low 16 bits. The writer writes the
// doubles up to Wz, the first nine longs, the tapered-beam doubles, the fire longs, the remaining
// doubles and the six texts; the reader reads the fire longs before the tapered-beam doubles.
#include "modules/woodeu/catalogue/eu5_record_layout.h"

#include <array>
#include <cstddef>

namespace woodeu {
namespace {

using timberfw::EC5_CalcRecord;
using timberfw::EC5_Messages;
using StreamedRecord = EC5_CalcRecord;
using M = EC5_Messages;
using Field = timberfw::RecordField;

template <auto Member>
constexpr Field F = timberfw::LayoutField<Member>;
template <auto Member>
constexpr Field Defl = timberfw::LayoutMessageField<Member>;

// The fields in the writer's order; each channel keeps its own order, so the reader walks the
// same blocks in another order and meets every field at the same position of its channel.
constexpr std::array<Field, 151> kFields = {
    // D1-D56: RatioLimit travels before Wy and Wz although it follows them in the record
    F<&StreamedRecord::TauYd>, F<&StreamedRecord::TauZd>, F<&StreamedRecord::ReservedD3>, F<&StreamedRecord::Codes>, F<&StreamedRecord::SigT0d>, F<&StreamedRecord::SigN0d>,
    F<&StreamedRecord::SigMyd1>, F<&StreamedRecord::SigMzd1>, F<&StreamedRecord::SigMyd2>, F<&StreamedRecord::SigMzd2>, F<&StreamedRecord::LatMcrit>, F<&StreamedRecord::LatSigMcrit>,
    F<&StreamedRecord::ReservedD13>, F<&StreamedRecord::BetaC>, F<&StreamedRecord::Ky>, F<&StreamedRecord::Kz>, F<&StreamedRecord::Kc>, F<&StreamedRecord::Kcy>, F<&StreamedRecord::Kcz>, F<&StreamedRecord::BuckLy>,
    F<&StreamedRecord::BuckLz>, F<&StreamedRecord::BuckLefy>, F<&StreamedRecord::BuckLefz>, F<&StreamedRecord::BuckLay>, F<&StreamedRecord::BuckLaz>, F<&StreamedRecord::LambdaY>,
    F<&StreamedRecord::LambdaZ>, F<&StreamedRecord::LatLambdaRel>, F<&StreamedRecord::LatLef>, F<&StreamedRecord::SigCrY>, F<&StreamedRecord::SigCrZ>, F<&StreamedRecord::LamRelY>,
    F<&StreamedRecord::LamRelZ>, F<&StreamedRecord::KCrit>, F<&StreamedRecord::Kmod>, F<&StreamedRecord::KhY>, F<&StreamedRecord::KhZ>, F<&StreamedRecord::KhT>, F<&StreamedRecord::Km>, F<&StreamedRecord::Ft0d>,
    F<&StreamedRecord::Fc0d>, F<&StreamedRecord::FmYd>, F<&StreamedRecord::FmZd>, F<&StreamedRecord::Fvd>, F<&StreamedRecord::SigMyGov>, F<&StreamedRecord::SigMzGov>, F<&StreamedRecord::MaxRatio>,
    F<&StreamedRecord::RatioAxial>, F<&StreamedRecord::RatioCombined>, F<&StreamedRecord::RatioCombinedBuck>, F<&StreamedRecord::RatioLatBuck>, F<&StreamedRecord::RatioShearZ>,
    F<&StreamedRecord::RatioShearY>, F<&StreamedRecord::RatioLimit>, F<&StreamedRecord::Wy>, F<&StreamedRecord::Wz>,
    // L1-L9
    F<&StreamedRecord::FinalResults>, F<&StreamedRecord::SlendernessExceeded>, F<&StreamedRecord::BuckYActive>, F<&StreamedRecord::BuckZActive>, F<&StreamedRecord::GovernIndex>,
    F<&StreamedRecord::ForceCase>, F<&StreamedRecord::CombinedIndex>, F<&StreamedRecord::CombinedBuckIndex>, F<&StreamedRecord::CheckFlags>,
    // D57-D78
    F<&StreamedRecord::RatioTaperAlpha>, F<&StreamedRecord::RatioTaper0>, F<&StreamedRecord::RatioTaper>, F<&StreamedRecord::RatioApexBend>, F<&StreamedRecord::RatioApexT90>,
    F<&StreamedRecord::SigM0d>, F<&StreamedRecord::SigMAlphad>, F<&StreamedRecord::SigMApexd>, F<&StreamedRecord::SigT90d>, F<&StreamedRecord::FmAlphad>, F<&StreamedRecord::Fc90d>,
    F<&StreamedRecord::Ft90d>, F<&StreamedRecord::Kls>, F<&StreamedRecord::Kvol>, F<&StreamedRecord::Kr>, F<&StreamedRecord::Kl>, F<&StreamedRecord::Kp>, F<&StreamedRecord::Kdis>, F<&StreamedRecord::Alpha>, F<&StreamedRecord::Hap>,
    F<&StreamedRecord::Rin>, F<&StreamedRecord::LamT>,
    // L10-L18
    F<&StreamedRecord::IsFire>, F<&StreamedRecord::FireSideProt2>, F<&StreamedRecord::FireSideProt0>, F<&StreamedRecord::FireSideProt1>, F<&StreamedRecord::FireSideProt3>,
    F<&StreamedRecord::FireReducedProps>, F<&StreamedRecord::FireRoundCorners>, F<&StreamedRecord::FireUserRate>, F<&StreamedRecord::MoisFull>,
    // D79-D127
    F<&StreamedRecord::FireRateInput>, F<&StreamedRecord::FireTime>, F<&StreamedRecord::FireCornerR>, F<&StreamedRecord::FireDef>, F<&StreamedRecord::FirePerimeter>,
    F<&StreamedRecord::FireBetaN>, F<&StreamedRecord::FireBeta0>, F<&StreamedRecord::FireDchar>, F<&StreamedRecord::FireB1>, F<&StreamedRecord::FireH1>, F<&StreamedRecord::FireA1>,
    F<&StreamedRecord::FireAv1a>, F<&StreamedRecord::FireAv1b>, F<&StreamedRecord::FireGap1>, F<&StreamedRecord::FirePartB1a>, F<&StreamedRecord::FirePartB1b>, F<&StreamedRecord::FireB2>,
    F<&StreamedRecord::FireH2>, F<&StreamedRecord::FireA2>, F<&StreamedRecord::FireGap2>, F<&StreamedRecord::FirePartB2a>, F<&StreamedRecord::FirePartB2b>, F<&StreamedRecord::FireIy1>,
    F<&StreamedRecord::FireIz1>, F<&StreamedRecord::FireEz1a>, F<&StreamedRecord::FireEz1b>, F<&StreamedRecord::FireEy1a>, F<&StreamedRecord::FireEy1b>, F<&StreamedRecord::FireIy2>,
    F<&StreamedRecord::FireIz2>, F<&StreamedRecord::FireEz2a>, F<&StreamedRecord::FireEz2b>, F<&StreamedRecord::FireEy2a>, F<&StreamedRecord::FireEy2b>, F<&StreamedRecord::KmodFiC>,
    F<&StreamedRecord::KmodFiT>, F<&StreamedRecord::KmodFiM>, F<&StreamedRecord::Kfi>, F<&StreamedRecord::Itor>, Defl<&M::DeflFinY>, Defl<&M::DeflFinYLoad>,
    Defl<&M::DeflInstY>, Defl<&M::DeflInstYLoad>, Defl<&M::DispX>, Defl<&M::DeflFinZ>, Defl<&M::DeflFinZLoad>,
    Defl<&M::DeflInstZ>, Defl<&M::DeflInstZLoad>, Defl<&M::DispY>,
    // S1-S6
    Defl<&M::CaseTextFinY>, Defl<&M::CaseTextInstY>, Defl<&M::CaseTextDispX>, Defl<&M::CaseTextFinZ>,
    Defl<&M::CaseTextInstZ>, Defl<&M::CaseTextDispY>,
};

static_assert(modulecore::CountInChannel<StreamedRecord>(kFields, STREAM_CHANNEL_LONGS) == 18);
static_assert(modulecore::CountInChannel<StreamedRecord>(kFields, STREAM_CHANNEL_DOUBLES) == 127);
static_assert(modulecore::CountInChannel<StreamedRecord>(kFields, STREAM_CHANNEL_STRINGS) == 6);

using timberfw::After;
using Block = timberfw::RecordBlock;

constexpr Block kDoublesToWz{0, 56};
constexpr Block kFirstLongs = After(kDoublesToWz, 9);
constexpr Block kTaperDoubles = After(kFirstLongs, 22);
constexpr Block kFireLongs = After(kTaperDoubles, 9);
constexpr Block kLastDoubles = After(kFireLongs, 49);
constexpr Block kTexts = After(kLastDoubles, 6);

constexpr std::array<Block, 6> kWriteOrder = {kDoublesToWz, kFirstLongs, kTaperDoubles, kFireLongs, kLastDoubles, kTexts};
constexpr std::array<Block, 6> kReadOrder = {kDoublesToWz, kFirstLongs, kFireLongs, kTaperDoubles, kLastDoubles, kTexts};

static_assert(timberfw::BlocksCoverTheTable(kFields, kWriteOrder));

}  // namespace

const timberfw::RecordLayout& Eu5RecordLayout()
{
    static constexpr timberfw::RecordLayout kLayout{
        .fields = kFields, .writeOrder = kWriteOrder, .readOrder = kReadOrder, .starts = {}};
    return kLayout;
}

}  // namespace woodeu
