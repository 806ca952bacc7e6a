// The value keys of the detailed report: texts of the language library, the values of the three
// detailed checks and their verification lines. Before the first calculation, and for an opening
// index outside the results, a key that reads the results answers an empty text; a check that
// could not be evaluated shows only its input, and its verification line says why it is not
// checkable, never a passed one.
#include <algorithm>
#include <cstddef>
#include <string>

#include "common/modulecore/safe_format.h"
#include "common/timberfw/ec5_detail_key_tables.h"
#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/ec5_detail_verdict.h"

namespace timberfw {

namespace {

using timbercommon::DTR_OpeningResult;
constexpr DetailFieldFrom kInput = DetailFieldFrom::kInput;

// ---- texts of the language library ----

constexpr DetailTextKey kTextKeys[] = {
    {"TC_AngleName", 21297, ""}, {"TC_AngleDesc", 21296, ""},
    {"OP_DiamName", 21314, ""}, {"OP_DiamDesc", 21313, ""},
    {"OP_WidthName", 21316, ""}, {"OP_WidthDesc", 21315, ""},
    {"OP_KholName", 21320, ""}, {"OP_KholDesc", 21319, ""},
};

// ---- single values of the results ----

constexpr DetailFieldKey<EC5_TransCompResult> kTransCompFields[] = {
    {"TC_LengthLVal", &EC5_TransCompResult::L, kDetailKindLength, kInput},
    {"TC_LengthL1Val", &EC5_TransCompResult::L1, kDetailKindLength, kInput},
    {"TC_DistaVal", &EC5_TransCompResult::A, kDetailKindLength, kInput},
    {"TC_Kc90Val", &EC5_TransCompResult::Kc90, kDetailKindPlain},
    {"TC_Sigc90Val", &EC5_TransCompResult::SigC90d, kDetailKindStress},
};

constexpr DetailFieldKey<DTR_OpeningResult> kOpeningFields[] = {
    {"OP_DiamVal", &DTR_OpeningResult::D, kDetailKindSection, kInput},
    {"OP_WidthVal", &DTR_OpeningResult::B, kDetailKindSection},
    {"OP_HigthVal", &DTR_OpeningResult::H, kDetailKindSection},
    {"OP_KholVal", &DTR_OpeningResult::Khol, kDetailKindPlain},
    {"OP_VzVal", &DTR_OpeningResult::V, kDetailKindForce},
    {"OP_TauVal", &DTR_OpeningResult::Tau, kDetailKindStress},
};

constexpr DetailFieldKey<EC5_NotchResult> kNotchFields[] = {
    {"CUT_HeVal", &EC5_NotchResult::He, kDetailKindSection, kInput},
    {"CUT_LaVal", &EC5_NotchResult::X, kDetailKindLength, kInput},
    {"CUT_LbVal", &EC5_NotchResult::SlopeLength, kDetailKindLength, kInput},
    {"CUT_KvVal", &EC5_NotchResult::Kv, kDetailKindPlain},
    {"CUT_VzVal", &EC5_NotchResult::V, kDetailKindForce},
    {"CUT_TauVal", &EC5_NotchResult::Tau, kDetailKindStress},
};

const EC5_TransCompResult* TransComp(const DetailReportView& view)
{
    return view.Calculated() ? &view.Checks().TransCompResult() : nullptr;
}

const DTR_OpeningResult* Opening(const DetailReportView& view)
{
    const EC5_OpeningCheck* opening = view.Opening();
    return opening ? &opening->Values : nullptr;
}

EC5_DetailReason OpeningReason(const DetailReportView& view)
{
    const EC5_OpeningCheck* opening = view.Opening();
    return opening ? opening->NotCheckable : EC5_DetailReason::kNone;
}

// The reason of a check of the last calculation; kNone without one.
template <class Result>
EC5_DetailReason ReasonOf(const Result* result)
{
    return result ? result->NotCheckable : EC5_DetailReason::kNone;
}

const EC5_NotchResult* Notch(const DetailReportView& view)
{
    return view.Calculated() ? &view.Checks().NotchResult() : nullptr;
}

// ---- values made of several parts, and the verification lines ----

std::string TransCompAngle(const DetailReportView& view)
{
    const EC5_TransCompResult* r = TransComp(view);
    return r ? modulecore::SafeFormat("%s deg", {view.Plain(r->Angle)}) : std::string();
}

// Kept as the host's reports have always shown it: |F| scaled by the factors of a length and
// of a force, written as a length, labelled force per length.
std::string TransCompLoad(const DetailReportView& view)
{
    const EC5_TransCompResult* r = TransComp(view);
    if (!r) return {};
    const double scaled = r->F * view.Factor(kDetailKindLength) * view.Factor(kDetailKindForce);
    return modulecore::SafeFormat("%s %s/%s", {view.Format(kDetailKindLength, scaled), view.Label(kDetailKindForce),
                                                view.Label(kDetailKindLength)});
}

std::string TransCompLine(const DetailReportView& view)
{
    const EC5_TransCompResult* r = TransComp(view);
    if (!r) return {};
    if (r->NotCheckable != EC5_DetailReason::kNone)
        return DetailNotCheckableLine(view, r->NotCheckable, kDetailPartCompression, 0);
    return view.VerificationLine("Sig c,90,d/(Kc,90*f c,90,d) = %s/(%s*%s) = %s %c 1.0", r->SigC90d, r->Kc90,
                            view.Fc90d(), r->Ratio);
}

std::string OpeningNumber(const DetailReportView& view)
{
    const int number = view.Checks().CurrentOpening() + 1;
    return modulecore::SafeFormat("%s %d", {view.Text(21295), std::to_string(number)});
}

// The position in metres from the input: fractions of the member length are scaled by it.
std::string OpeningPosition(const DetailReportView& view)
{
    const EC5_DetailInput* input = view.Input();
    const SHORT index = view.Checks().CurrentOpening();
    if (!input || index < 0 || static_cast<std::size_t>(index) >= input->Openings.Positions.size()) return {};
    const timbercommon::DTR_Openings& openings = input->Openings;
    double position = openings.Positions[static_cast<std::size_t>(index)];
    if (openings.PositionMode == 0) position *= openings.MemberLength;
    return view.Quantity(kDetailKindLength, position);
}

std::string OpeningLine(const DetailReportView& view)
{
    const EC5_OpeningCheck* opening = view.Opening();
    if (!opening) return {};
    if (opening->NotCheckable != EC5_DetailReason::kNone)
        return DetailNotCheckableLine(view, opening->NotCheckable, kDetailPartOpenings, view.Checks().CurrentOpening());
    const DTR_OpeningResult& r = opening->Values;
    return view.VerificationLine("Tau z,d /(Khol*f v,d) = %s/(%s*%s) = %s %c 1.0", r.Tau, r.Khol, view.Fvd(), r.Ratio);
}

std::string NotchCase(const DetailReportView& view)
{
    const EC5_NotchResult* r = Notch(view);
    return r ? std::to_string(r->Case + 1) : std::string();
}

std::string NotchLine(const DetailReportView& view)
{
    const EC5_NotchResult* r = Notch(view);
    if (!r) return {};
    if (r->NotCheckable != EC5_DetailReason::kNone) return DetailNotCheckableLine(view, r->NotCheckable, kDetailPartNotch, 0);
    return view.VerificationLine("Tau z,d/(Kv*f v,d) = %s/(%s*%s) = %s %c 1.0", r->Tau, r->Kv, view.Fvd(), r->Ratio);
}

std::string Fc90dValue(const DetailReportView& view) { return view.Quantity(kDetailKindStress, view.Fc90d()); }
std::string FvdValue(const DetailReportView& view) { return view.Quantity(kDetailKindStress, view.Fvd()); }

struct ComputedKey {
    const char* key;
    std::string (*text)(const DetailReportView&);
};

constexpr ComputedKey kComputedKeys[] = {
    {"TC_AngleVal", TransCompAngle}, {"TC_LoadVal", TransCompLoad},   {"TC_fc90Val", Fc90dValue},
    {"TC_VerLine", TransCompLine},   {"OP_NumName", OpeningNumber},   {"OP_PosLiVal", OpeningPosition},
    {"OP_fvdVal", FvdValue},         {"OP_VerLine", OpeningLine},     {"CUT_CaseVal", NotchCase},
    {"CUT_fvdVal", FvdValue},        {"CUT_VerLine", NotchLine},
};

}  // namespace

std::optional<std::string> DetailValueText(const DetailReportView& view, std::string_view key)
{
    if (auto text = DetailTextKeyText(view, kTextKeys, key)) return text;
    if (auto text = DetailVerdictValueText(view, key)) return text;
    for (const ComputedKey& entry : kComputedKeys)
        if (key == entry.key) return entry.text(view);
    const EC5_TransCompResult* transComp = TransComp(view);
    if (auto text = DetailFieldText<EC5_TransCompResult>(view, kTransCompFields, key, transComp, ReasonOf(transComp)))
        return text;
    if (auto text = DetailFieldText<DTR_OpeningResult>(view, kOpeningFields, key, Opening(view), OpeningReason(view)))
        return text;
    const EC5_NotchResult* notch = Notch(view);
    return DetailFieldText<EC5_NotchResult>(view, kNotchFields, key, notch, ReasonOf(notch));
}

}  // namespace timberfw
