// The value keys of woodfr's detailed report: texts of the language library, the values of the
// three checks and their verification lines. A check that was not made or could not be evaluated
// shows only the input it held (none where the run never reached it), and its verification line
// says why it is not checkable.
#include <optional>
#include <span>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_detail_key_tables.h"
#include "common/timberfw/ec5_detail_verdict.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/detail/fr_detail_report_state.h"

namespace woodfr {

namespace {

using timberfw::DetailFieldKey;
using timberfw::DetailFieldShown;
using timberfw::DetailReportView;
using timberfw::DetailTextKey;
using timberfw::EC5_DetailReason;
using timberfw::EC5_NotchResult;
using timberfw::kDetailKindForce;
using timberfw::kDetailKindLength;
using timberfw::kDetailKindPlain;
using timberfw::kDetailKindSection;
using timberfw::kDetailKindStress;
constexpr timberfw::DetailFieldFrom kInput = timberfw::DetailFieldFrom::kInput;
constexpr timberfw::DetailFieldFrom kComputed = timberfw::DetailFieldFrom::kComputed;

constexpr DetailTextKey kFrTextKeys[] = {
    {"TC_LefDesc", 24611, ""},
    {"TC_HightDesc", 21317, ""},
    {"TC_LengthLsName", 21486, ""}, {"TC_LengthLsDesc", 21487, ""},
    {"TC_DistasName", 21489, ""}, {"TC_DistasDesc", 21488, ""},
    {"OP_KholName", 21335, ""}, {"OP_KholDesc", 21334, ""},  // the texts of kv
    {"CUT_KnDesc", 24617, ""},
};

// A text by the openings' shape: a language text, or a literal where the id is 0.
struct FrShapeText {
    UINT id;
    const char* literal;
};

struct FrShapeKey {
    const char* key;
    FrShapeText round;
    FrShapeText rectangular;
};

constexpr FrShapeKey kFrShapeKeys[] = {
    {"OP_DiamName", {0, "d ="}, {0, "a ="}},
    {"OP_DiamDesc", {21313, ""}, {24612, ""}},
    {"OP_WidthName", {21316, ""}, {0, "hd ="}},
    {"OP_WidthDesc", {21315, ""}, {24613, ""}},
};

constexpr DetailFieldKey<FR_TransCompResult> kFrTransCompFields[] = {
    {"TC_LefVal", &FR_TransCompResult::Lef, kDetailKindLength},
    {"TC_LengthLVal", &FR_TransCompResult::L, kDetailKindLength, kInput},
    {"TC_LengthL1Val", &FR_TransCompResult::L1, kDetailKindLength, kInput},
    {"TC_DistaVal", &FR_TransCompResult::A, kDetailKindLength, kInput},
    // Kept as a force: the load on the area, not per length.
    {"TC_LoadVal", &FR_TransCompResult::Load, kDetailKindForce, kInput},
    {"TC_Kc90Val", &FR_TransCompResult::Kc90, kDetailKindPlain},
    {"TC_Sigc90Val", &FR_TransCompResult::SigC90d, kDetailKindStress},
};

constexpr DetailFieldKey<FR_OpeningResult> kFrOpeningFields[] = {
    {"OP_DiamVal", &FR_OpeningResult::OpeningSize, kDetailKindSection, kInput},
    {"OP_HigthVal", &FR_OpeningResult::MemberDepth, kDetailKindSection},
    {"OP_KholVal", &FR_OpeningResult::Kv, kDetailKindPlain},
    {"OP_VzVal", &FR_OpeningResult::HalfVz, kDetailKindForce},
    {"OP_TauVal", &FR_OpeningResult::Tau, kDetailKindStress},
};

constexpr DetailFieldKey<EC5_NotchResult> kFrNotchFields[] = {
    {"CUT_HeVal", &EC5_NotchResult::He, kDetailKindSection, kInput},
    {"CUT_LaVal", &EC5_NotchResult::X, kDetailKindLength, kInput},
    {"CUT_KvVal", &EC5_NotchResult::Kv, kDetailKindPlain},
    {"CUT_VzVal", &EC5_NotchResult::V, kDetailKindForce},
    {"CUT_TauVal", &EC5_NotchResult::Tau, kDetailKindStress},
};

// The result of the current opening; null when the last run has none at that index.
const FR_OpeningResult* FrCurrentOpening(const FrReportState& s)
{
    const FR_OpeningCheck* opening = s.checks.OpeningAt(s.checks.CurrentOpening());
    return opening ? &opening->Values : nullptr;
}

// Why a check switched on was not made (kNone for one off, which shows as it stands): the
// current opening is not made where the last run has no result of it.
EC5_DetailReason FrTransCompReason(const FrReportState& s)
{
    return s.input.TransComp.Enabled ? s.checks.TransComp().NotCheckable : EC5_DetailReason::kNone;
}

EC5_DetailReason FrCurrentOpeningReason(const FrReportState& s)
{
    if (!s.input.OpeningsOn()) return EC5_DetailReason::kNone;
    const FR_OpeningCheck* opening = s.checks.OpeningAt(s.checks.CurrentOpening());
    return opening ? opening->NotCheckable : EC5_DetailReason::kNotMade;
}

EC5_DetailReason FrNotchReason(const FrReportState& s)
{
    return s.input.Notch.Enabled ? s.checks.NotchReason() : EC5_DetailReason::kNone;
}

bool FrRoundOpenings(const FrReportState& s) { return s.input.Openings.Shape == 0; }

std::string FrShapeTextOf(const FrReportState& s, const FrShapeKey& entry)
{
    const FrShapeText& text = FrRoundOpenings(s) ? entry.round : entry.rectangular;
    return text.id != 0 ? s.view.Text(text.id) : std::string(text.literal);
}

// ---- values made of several parts, and the verification lines ----

std::string FrLefName(const FrReportState&) { return "Lef"; }
std::string FrKc90Formula(const FrReportState& s) { return s.checks.TransComp().Formula; }

// The number format of lengths with the factor and label of section dimensions.
std::string FrHeightValue(const FrReportState& s)
{
    const double scaled = s.checks.MinEndDepth() * s.view.Factor(kDetailKindSection);
    return modulecore::SafeFormat("%s %s", {s.view.Format(kDetailKindLength, scaled), s.view.Label(kDetailKindSection)});
}

std::string FrOppositeLength(const FrReportState& s) { return s.view.Quantity(kDetailKindLength, s.input.TransComp.Ls); }
std::string FrOppositeEdge(const FrReportState& s) { return s.view.Quantity(kDetailKindLength, s.input.TransComp.As); }
std::string FrFc90d(const FrReportState& s) { return s.view.Quantity(kDetailKindStress, s.view.Fc90d()); }
std::string FrFvd(const FrReportState& s) { return s.view.Quantity(kDetailKindStress, s.view.Fvd()); }

std::string FrTransCompLine(const FrReportState& s)
{
    const FR_TransCompResult& r = s.checks.TransComp();
    if (!s.input.TransComp.Enabled) return {};
    if (r.NotCheckable != EC5_DetailReason::kNone)
        return timberfw::DetailNotCheckableLine(s.view, r.NotCheckable, timberfw::kDetailPartCompression, 0);
    return s.view.VerificationLine("Sig c,90,d/(Kc,90*f c,90,d) = %s/(%s*%s) = %s %c 1.0", r.SigC90d, r.Kc90,
                                   s.view.Fc90d(), r.Ratio);
}

std::string FrOpeningNumber(const FrReportState& s)
{
    return modulecore::SafeFormat("%s %d", {s.view.Text(21295), std::to_string(s.checks.CurrentOpening() + 1)});
}

// The position in m: fractions of the member length are scaled by it; 0 outside the list.
std::string FrOpeningPosition(const FrReportState& s)
{
    const timbercommon::DTR_Openings& in = s.input.Openings;
    const SHORT index = s.checks.CurrentOpening();
    double p = 0.0;
    if (index >= 0 && static_cast<std::size_t>(index) < in.Positions.size()) {
        p = in.Positions[static_cast<std::size_t>(index)];
        if (in.PositionMode == 0) p *= in.MemberLength;
    }
    return s.view.Quantity(kDetailKindLength, p);
}

// The member width beside a round opening (read from the host), the opening's height beside a
// rectangular one (of the input).
std::string FrOpeningWidth(const FrReportState& s)
{
    const FR_OpeningResult* r = FrCurrentOpening(s);
    const bool round = FrRoundOpenings(s);
    if (!r || !DetailFieldShown(round ? kComputed : kInput, FrCurrentOpeningReason(s))) return {};
    return s.view.Quantity(kDetailKindSection, round ? r->MemberWidth : r->OpeningHeight);
}

std::string FrOpeningLine(const FrReportState& s)
{
    if (!s.input.OpeningsOn()) return {};
    const EC5_DetailReason reason = FrCurrentOpeningReason(s);
    if (reason != EC5_DetailReason::kNone)
        return timberfw::DetailNotCheckableLine(s.view, reason, timberfw::kDetailPartOpenings, s.checks.CurrentOpening());
    const FR_OpeningResult& r = *FrCurrentOpening(s);
    return s.view.VerificationLine("Tau z,d /(Kv*f v,d) = %s/(%s*%s) = %s %c 1.0", r.Tau, r.Kv, s.view.Fvd(), r.Ratio);
}

// The input the notch's result holds: none where the run never reached the notch.
bool FrNotchInputShown(const FrReportState& s) { return DetailFieldShown(kInput, FrNotchReason(s)); }

std::string FrNotchCase(const FrReportState& s)
{
    return FrNotchInputShown(s) ? std::to_string(s.checks.Notch().Case) : std::string();
}

// The slope length of an inclined notch; 0 for a right-angled one.
std::string FrNotchSlope(const FrReportState& s)
{
    const EC5_NotchResult& r = s.checks.Notch();
    if (!FrNotchInputShown(s)) return {};
    return s.view.Quantity(kDetailKindLength, r.Case == timberfw::kNotchInclined ? r.SlopeLength : 0.0);
}

std::string FrNotchKn(const FrReportState& s) { return s.view.Plain(s.checks.MaterialKn()); }

std::string FrNotchLine(const FrReportState& s)
{
    const EC5_NotchResult& r = s.checks.Notch();
    if (!s.input.Notch.Enabled) return {};
    if (s.checks.NotchReason() != EC5_DetailReason::kNone)
        return timberfw::DetailNotCheckableLine(s.view, s.checks.NotchReason(), timberfw::kDetailPartNotch, 0);
    return s.view.VerificationLine("Tau z,d/(Kv*f v,d) = %s/(%s*%s) = %s %c 1.0", r.Tau, r.Kv, s.view.Fvd(), r.Ratio);
}

struct FrComputedKey {
    const char* key;
    std::string (*text)(const FrReportState&);
};

constexpr FrComputedKey kFrComputedKeys[] = {
    {"TC_LefName", FrLefName},           {"TC_Kc90Form", FrKc90Formula},     {"TC_HightVal", FrHeightValue},
    {"TC_LengthLsVal", FrOppositeLength}, {"TC_DistasVal", FrOppositeEdge},   {"TC_fc90Val", FrFc90d},
    {"TC_VerLine", FrTransCompLine},      {"OP_NumName", FrOpeningNumber},    {"OP_PosLiVal", FrOpeningPosition},
    {"OP_WidthVal", FrOpeningWidth},      {"OP_fvdVal", FrFvd},               {"OP_VerLine", FrOpeningLine},
    {"CUT_CaseVal", FrNotchCase},         {"CUT_LbVal", FrNotchSlope},        {"CUT_KnVal", FrNotchKn},
    {"CUT_fvdVal", FrFvd},                {"CUT_VerLine", FrNotchLine},
};

}  // namespace

// Texts of the language library answer without a run; every other known key answers empty while
// the checks have no input.
std::optional<std::string> FrDetailValueText(const DetailReportView& view, std::string_view key)
{
    if (auto text = timberfw::DetailTextKeyText(view, kFrTextKeys, key)) return text;
    if (auto text = timberfw::DetailVerdictValueText(view, key)) return text;
    const std::optional<FrReportState> state = FrReportStateOf(view);
    for (const FrShapeKey& entry : kFrShapeKeys)
        if (key == entry.key) return state ? FrShapeTextOf(*state, entry) : std::string();
    for (const FrComputedKey& entry : kFrComputedKeys)
        if (key == entry.key) return state ? entry.text(*state) : std::string();
    const FR_TransCompResult* transComp = state ? &state->checks.TransComp() : nullptr;
    const EC5_DetailReason transCompReason = state ? FrTransCompReason(*state) : EC5_DetailReason::kNone;
    if (auto text =
            timberfw::DetailFieldText<FR_TransCompResult>(view, kFrTransCompFields, key, transComp, transCompReason))
        return text;
    const FR_OpeningResult* opening = state ? FrCurrentOpening(*state) : nullptr;
    const EC5_DetailReason openingReason = state ? FrCurrentOpeningReason(*state) : EC5_DetailReason::kNone;
    if (auto text = timberfw::DetailFieldText<FR_OpeningResult>(view, kFrOpeningFields, key, opening, openingReason))
        return text;
    const EC5_NotchResult* notch = state ? &state->checks.Notch() : nullptr;
    const EC5_DetailReason notchReason = state ? FrNotchReason(*state) : EC5_DetailReason::kNone;
    return timberfw::DetailFieldText<EC5_NotchResult>(view, kFrNotchFields, key, notch, notchReason);
}

}  // namespace woodfr
