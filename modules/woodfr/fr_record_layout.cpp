// woodfr's results record in a host data stream: 18 longs, 133 doubles and 6 strings, the
// Eurocode 5 record with six doubles more (the torsion stresses, kl, kshape, km,alf and the ratio
// of lateral buckling with compression). The layout is an exchange format and does not change.
// 16-bit fields travel as sign-extended longs; a long read back keeps its low 16 bits. The writer
// writes the doubles up to Wz, the first nine longs, the tapered-beam doubles, the fire longs, the
// remaining doubles and the six texts; the reader reads all 18 longs after the doubles up to Wz.
// woodfr names some fields otherwise (its fire fields at 90 and 91 are swapped by name, its
// notional-rate flag is the corner-rounding flag): each travels at its position, as woodeu's.
#include "modules/woodfr/fr_record_layout.h"

#include <array>

namespace woodfr {
namespace {

using FrRec = timberfw::EC5_CalcRecord;
using FrMsg = timberfw::EC5_Messages;
using FrField = timberfw::RecordField;
template <auto Member>
constexpr FrField Fr = timberfw::LayoutField<Member>;
template <auto Member>
constexpr FrField FrDefl = timberfw::LayoutMessageField<Member>;

// The fields in the writer's order, a comment giving the position in its channel where a run
// starts; each channel keeps its own order.
constexpr std::array<FrField, 157> kFrFields = {
    // D1: the shear stresses, then woodfr's torsion stresses
    Fr<&FrRec::TauYd>, Fr<&FrRec::TauZd>, Fr<&FrRec::TauTorYd>, Fr<&FrRec::TauTorZd>,
    // D5: a value no check sets and the reason of a stopped run, then the stresses of the force case
    Fr<&FrRec::ReservedD3>, Fr<&FrRec::Codes>, Fr<&FrRec::SigT0d>, Fr<&FrRec::SigN0d>,
    Fr<&FrRec::SigMyd1>, Fr<&FrRec::SigMzd1>, Fr<&FrRec::SigMyd2>, Fr<&FrRec::SigMzd2>,
    // D13: lateral and column buckling
    Fr<&FrRec::LatMcrit>, Fr<&FrRec::LatSigMcrit>, Fr<&FrRec::ReservedD13>, Fr<&FrRec::BetaC>, Fr<&FrRec::Ky>,
    Fr<&FrRec::Kz>, Fr<&FrRec::Kc>, Fr<&FrRec::Kcy>, Fr<&FrRec::Kcz>, Fr<&FrRec::BuckLy>, Fr<&FrRec::BuckLz>,
    Fr<&FrRec::BuckLefy>, Fr<&FrRec::BuckLefz>, Fr<&FrRec::BuckLay>, Fr<&FrRec::BuckLaz>, Fr<&FrRec::LambdaY>,
    Fr<&FrRec::LambdaZ>, Fr<&FrRec::LatLambdaRel>, Fr<&FrRec::LatLef>, Fr<&FrRec::SigCrY>, Fr<&FrRec::SigCrZ>,
    Fr<&FrRec::LamRelY>, Fr<&FrRec::LamRelZ>, Fr<&FrRec::KCrit>,
    // D37: factors, with woodfr's kl (D41), kshape and km,alf (D43, D44)
    Fr<&FrRec::Kmod>, Fr<&FrRec::KhY>, Fr<&FrRec::KhZ>, Fr<&FrRec::KhT>, Fr<&FrRec::KlLength>, Fr<&FrRec::Km>,
    Fr<&FrRec::KShape>, Fr<&FrRec::KmAlf>,
    // D45: design strengths, governing stresses and ratios, with woodfr's (6.35) ratio at D57;
    // RatioLimit travels before Wy and Wz although it follows them in the record
    Fr<&FrRec::Ft0d>, Fr<&FrRec::Fc0d>, Fr<&FrRec::FmYd>, Fr<&FrRec::FmZd>, Fr<&FrRec::Fvd>, Fr<&FrRec::SigMyGov>,
    Fr<&FrRec::SigMzGov>, Fr<&FrRec::MaxRatio>, Fr<&FrRec::RatioAxial>, Fr<&FrRec::RatioCombined>,
    Fr<&FrRec::RatioCombinedBuck>, Fr<&FrRec::RatioLatBuck>, Fr<&FrRec::RatioLatBuckComp>, Fr<&FrRec::RatioShearZ>,
    Fr<&FrRec::RatioShearY>, Fr<&FrRec::RatioLimit>, Fr<&FrRec::Wy>, Fr<&FrRec::Wz>,
    // L1-L9
    Fr<&FrRec::FinalResults>, Fr<&FrRec::SlendernessExceeded>, Fr<&FrRec::BuckYActive>, Fr<&FrRec::BuckZActive>,
    Fr<&FrRec::GovernIndex>, Fr<&FrRec::ForceCase>, Fr<&FrRec::CombinedIndex>, Fr<&FrRec::CombinedBuckIndex>,
    Fr<&FrRec::CheckFlags>,
    // D63: tapered, curved and pitched beams (woodfr's two spare values at D63 and D64, its
    // second shear strength at D72)
    Fr<&FrRec::RatioTaperAlpha>, Fr<&FrRec::RatioTaper0>, Fr<&FrRec::RatioTaper>, Fr<&FrRec::RatioApexBend>,
    Fr<&FrRec::RatioApexT90>, Fr<&FrRec::SigM0d>, Fr<&FrRec::SigMAlphad>, Fr<&FrRec::SigMApexd>, Fr<&FrRec::SigT90d>,
    Fr<&FrRec::FmAlphad>, Fr<&FrRec::Fc90d>, Fr<&FrRec::Ft90d>, Fr<&FrRec::Kls>, Fr<&FrRec::Kvol>, Fr<&FrRec::Kr>,
    Fr<&FrRec::Kl>, Fr<&FrRec::Kp>, Fr<&FrRec::Kdis>, Fr<&FrRec::Alpha>, Fr<&FrRec::Hap>, Fr<&FrRec::Rin>,
    Fr<&FrRec::LamT>,
    // L10-L18
    Fr<&FrRec::IsFire>, Fr<&FrRec::FireSideProt2>, Fr<&FrRec::FireSideProt0>, Fr<&FrRec::FireSideProt1>,
    Fr<&FrRec::FireSideProt3>, Fr<&FrRec::FireReducedProps>, Fr<&FrRec::FireRoundCorners>, Fr<&FrRec::FireUserRate>,
    Fr<&FrRec::MoisFull>,
    // D85: fire design
    Fr<&FrRec::FireRateInput>, Fr<&FrRec::FireTime>, Fr<&FrRec::FireCornerR>, Fr<&FrRec::FireDef>,
    Fr<&FrRec::FirePerimeter>, Fr<&FrRec::FireBetaN>, Fr<&FrRec::FireBeta0>, Fr<&FrRec::FireDchar>, Fr<&FrRec::FireB1>,
    Fr<&FrRec::FireH1>, Fr<&FrRec::FireA1>, Fr<&FrRec::FireAv1a>, Fr<&FrRec::FireAv1b>, Fr<&FrRec::FireGap1>,
    Fr<&FrRec::FirePartB1a>, Fr<&FrRec::FirePartB1b>, Fr<&FrRec::FireB2>, Fr<&FrRec::FireH2>, Fr<&FrRec::FireA2>,
    Fr<&FrRec::FireGap2>, Fr<&FrRec::FirePartB2a>, Fr<&FrRec::FirePartB2b>, Fr<&FrRec::FireIy1>, Fr<&FrRec::FireIz1>,
    Fr<&FrRec::FireEz1a>, Fr<&FrRec::FireEz1b>, Fr<&FrRec::FireEy1a>, Fr<&FrRec::FireEy1b>, Fr<&FrRec::FireIy2>,
    Fr<&FrRec::FireIz2>, Fr<&FrRec::FireEz2a>, Fr<&FrRec::FireEz2b>, Fr<&FrRec::FireEy2a>, Fr<&FrRec::FireEy2b>,
    Fr<&FrRec::KmodFiC>, Fr<&FrRec::KmodFiT>, Fr<&FrRec::KmodFiM>, Fr<&FrRec::Kfi>, Fr<&FrRec::Itor>,
    // D124: the deflections
    FrDefl<&FrMsg::DeflFinY>, FrDefl<&FrMsg::DeflFinYLoad>, FrDefl<&FrMsg::DeflInstY>, FrDefl<&FrMsg::DeflInstYLoad>,
    FrDefl<&FrMsg::DispX>, FrDefl<&FrMsg::DeflFinZ>, FrDefl<&FrMsg::DeflFinZLoad>, FrDefl<&FrMsg::DeflInstZ>,
    FrDefl<&FrMsg::DeflInstZLoad>, FrDefl<&FrMsg::DispY>,
    // S1-S6
    FrDefl<&FrMsg::CaseTextFinY>, FrDefl<&FrMsg::CaseTextInstY>, FrDefl<&FrMsg::CaseTextDispX>,
    FrDefl<&FrMsg::CaseTextFinZ>, FrDefl<&FrMsg::CaseTextInstZ>, FrDefl<&FrMsg::CaseTextDispY>,
};

static_assert(modulecore::CountInChannel<FrRec>(kFrFields, STREAM_CHANNEL_LONGS) == 18);
static_assert(modulecore::CountInChannel<FrRec>(kFrFields, STREAM_CHANNEL_DOUBLES) == 133);
static_assert(modulecore::CountInChannel<FrRec>(kFrFields, STREAM_CHANNEL_STRINGS) == 6);

using timberfw::After;
using FrBlock = timberfw::RecordBlock;

constexpr FrBlock kFrDoublesToWz{0, 62};
constexpr FrBlock kFrFirstLongs = After(kFrDoublesToWz, 9);
constexpr FrBlock kFrTaperDoubles = After(kFrFirstLongs, 22);
constexpr FrBlock kFrFireLongs = After(kFrTaperDoubles, 9);
constexpr FrBlock kFrLastDoubles = After(kFrFireLongs, 49);
constexpr FrBlock kFrTexts = After(kFrLastDoubles, 6);

constexpr std::array<FrBlock, 6> kFrWriteOrder = {kFrDoublesToWz, kFrFirstLongs,  kFrTaperDoubles,
                                                  kFrFireLongs,   kFrLastDoubles, kFrTexts};
constexpr std::array<FrBlock, 6> kFrReadOrder = {kFrDoublesToWz,  kFrFirstLongs,  kFrFireLongs,
                                                 kFrTaperDoubles, kFrLastDoubles, kFrTexts};
static_assert(timberfw::BlocksCoverTheTable(kFrFields, kFrWriteOrder));

// The reset leaves these as the run before left them: the run sets the buckling lengths and km
// every time, CheckFlags from 0 as it reads the material, the interaction indexes with the
// interactions it makes, and the spare value never. woodfr's own fields start at 0 (torsion
// stresses, the ratio with compression) and 1.0 (kl, kshape, km,alf), as the record's do.
constexpr std::array<timberfw::RecordKept, 7> kFrKept = {{
    {.number = &FrRec::BuckLefy},
    {.number = &FrRec::BuckLefz},
    {.number = &FrRec::Km},
    {.whole = &FrRec::CombinedIndex},
    {.whole = &FrRec::CombinedBuckIndex},
    {.whole = &FrRec::CheckFlags},
    {.number = &FrRec::ReservedD13},
}};

}  // namespace

const timberfw::RecordLayout& FrRecordLayout()
{
    static constexpr timberfw::RecordLayout kLayout{.fields = kFrFields,
                                                    .writeOrder = kFrWriteOrder,
                                                    .readOrder = kFrReadOrder,
                                                    .starts = {},
                                                    .kept = kFrKept};
    return kLayout;
}

}  // namespace woodfr
