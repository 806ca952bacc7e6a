// The value keys of the detailed report: the block titles, the name, description and value of
// each quantity (stem + "Name", "Desc", "Val"), the kind texts and the verification lines. A check
// whose ratio is no number was not made: it shows its input and the design strength, none of the
// values it read or computed, and its line says why it is not checkable.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "common/codefw/not_checkable.h"
#include "common/modulecore/safe_format.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {

using timbercommon::DTR_OpeningResult;

// Unit kinds of the report's values.
constexpr int kPnPlain = 0, kPnSection = 1, kPnLength = 5, kPnForce = 7, kPnMoment = 8, kPnStress = 9;

using PnValueFn = std::string (*)(PnDetailResults& d);

template <int Kind, double PnDetailOutcome::*Field>
std::string OutcomeValue(PnDetailResults& d)
{
    return Kind == kPnPlain ? d.Number(kPnPlain, d.Outcome().*Field) : d.Quantity(Kind, d.Outcome().*Field);
}

template <double PnDetailOutcome::*Field>
std::string OutcomeAngle(PnDetailResults& d)
{
    const std::string number = d.Number(kPnPlain, d.Outcome().*Field);
    return number.empty() ? number : number + " deg";
}

template <int Kind, double CODE_Result::*Field>
std::string RecordValue(PnDetailResults& d)
{
    return d.Quantity(Kind, d.Record().*Field);
}

// The opening OpeningIndex; empty without its result.
template <int Kind, double DTR_OpeningResult::*Field>
std::string OpeningValue(PnDetailResults& d)
{
    const DTR_OpeningResult* opening = d.CurrentOpening();
    if (!opening) return {};
    return Kind == kPnPlain ? d.Number(kPnPlain, opening->*Field) : d.Quantity(Kind, opening->*Field);
}

std::string OpeningPosition(PnDetailResults& d) { return d.Quantity(kPnLength, d.CurrentOpeningPosition()); }
std::string NotchCase(PnDetailResults& d) { return std::to_string(d.Outcome().CutCase + 1); }

// Whether the check a value belongs to was made: its ratio is a number.
using PnMadeFn = bool (*)(PnDetailResults& d);

template <double PnDetailOutcome::*Ratio>
bool MadeBy(PnDetailResults& d)
{
    return std::isfinite(d.Outcome().*Ratio);
}

bool OpeningMade(PnDetailResults& d)
{
    const DTR_OpeningResult* opening = d.CurrentOpening();
    return opening && std::isfinite(opening->Ratio);
}

constexpr PnMadeFn kApexBending = MadeBy<&PnDetailOutcome::CurRatio1>;
constexpr PnMadeFn kApexTension = MadeBy<&PnDetailOutcome::CurRatio2>;
constexpr PnMadeFn kCompression = MadeBy<&PnDetailOutcome::TcRatio>;
constexpr PnMadeFn kNotch = MadeBy<&PnDetailOutcome::CutRatio>;

// made: null for the input and the design strengths, which stand whether or not the check was made.
struct PnQuantityKey {
    std::string_view stem;
    int name;
    int desc;
    PnValueFn value;
    PnMadeFn made = nullptr;
};

constexpr PnQuantityKey kPnQuantityKeys[] = {
    // Apex zone.
    {"CUR_Mapd", 24589, 24588, OutcomeValue<kPnMoment, &PnDetailOutcome::CurMapd>},
    {"CUR_alfa", 24599, 24598, OutcomeAngle<&PnDetailOutcome::CurAlfa>},
    {"CUR_rini", 24591, 24590, OutcomeValue<kPnLength, &PnDetailOutcome::CurRin>},
    {"CUR_hap", 24593, 24592, OutcomeValue<kPnSection, &PnDetailOutcome::CurHap>},
    {"CUR_t", 24595, 24594, OutcomeValue<kPnSection, &PnDetailOutcome::CurT>},
    {"CUR_kvol", 24597, 24596, OutcomeValue<kPnPlain, &PnDetailOutcome::CurVolumeRatio>},
    {"CUR_kl", 21254, 21253, OutcomeValue<kPnPlain, &PnDetailOutcome::Kl>, kApexBending},
    {"CUR_Sigmd", 21265, 24634, OutcomeValue<kPnStress, &PnDetailOutcome::SigMd>, kApexBending},
    {"CUR_kr", 21252, 21251, OutcomeValue<kPnPlain, &PnDetailOutcome::Kr>, kApexBending},
    {"CUR_fmd", 21055, 21060, RecordValue<kPnStress, &CODE_Result::FmYD>},
    {"CUR_kp", 21260, 21259, OutcomeValue<kPnPlain, &PnDetailOutcome::Kp>, kApexTension},
    {"CUR_kdis", 21256, 21255, OutcomeValue<kPnPlain, &PnDetailOutcome::Kdis>, kApexTension},
    {"CUR_Sigt90d", 21267, 21268, OutcomeValue<kPnStress, &PnDetailOutcome::SigT90d>, kApexTension},
    {"CUR_ft90d", 21274, 21273, RecordValue<kPnStress, &CODE_Result::Ft90D>},
    // Compression perpendicular to the grain.
    {"TC_Angle", 21297, 21296, OutcomeAngle<&PnDetailOutcome::TcAngle>},
    {"TC_LengthL", 21299, 21298, OutcomeValue<kPnLength, &PnDetailOutcome::TcLengthL>},
    {"TC_LengthL1", 21301, 21300, OutcomeValue<kPnLength, &PnDetailOutcome::TcLengthL1>},
    {"TC_Dista", 21303, 21302, OutcomeValue<kPnLength, &PnDetailOutcome::TcDista>},
    {"TC_Load", 21305, 21304, OutcomeValue<kPnForce, &PnDetailOutcome::TcLoad>},
    {"TC_Kc90", 21307, 21306, OutcomeValue<kPnPlain, &PnDetailOutcome::Kc90>, kCompression},
    {"TC_Sigc90", 21309, 21308, OutcomeValue<kPnStress, &PnDetailOutcome::SigC90d>, kCompression},
    {"TC_fc90", 21272, 21271, RecordValue<kPnStress, &CODE_Result::Fc90D>},
    // Openings, of the opening OpeningIndex.
    {"OP_PosLi", 21312, 21311, OpeningPosition},
    {"OP_Diam", 21314, 21313, OpeningValue<kPnSection, &DTR_OpeningResult::D>},
    {"OP_Width", 21316, 21315, OpeningValue<kPnSection, &DTR_OpeningResult::B>, OpeningMade},
    {"OP_Higth", 21318, 21317, OpeningValue<kPnSection, &DTR_OpeningResult::H>, OpeningMade},
    {"OP_Khol", 21320, 21319, OpeningValue<kPnPlain, &DTR_OpeningResult::Khol>, OpeningMade},
    {"OP_Vz", 21322, 21321, OpeningValue<kPnForce, &DTR_OpeningResult::V>, OpeningMade},
    {"OP_Tau", 21324, 21323, OpeningValue<kPnStress, &DTR_OpeningResult::Tau>, OpeningMade},
    {"OP_fvd", 21057, 21061, RecordValue<kPnStress, &CODE_Result::FvD>},
    // Notch.
    {"CUT_Case", 21327, 21326, NotchCase},
    {"CUT_He", 21329, 21328, OutcomeValue<kPnSection, &PnDetailOutcome::CutHe>},
    {"CUT_La", 21331, 21330, OutcomeValue<kPnLength, &PnDetailOutcome::CutLa>},
    {"CUT_Lb", 21333, 21332, OutcomeValue<kPnLength, &PnDetailOutcome::CutLb>},
    {"CUT_Kv", 21335, 21334, OutcomeValue<kPnPlain, &PnDetailOutcome::Kv>, kNotch},
    {"CUT_Vz", 21337, 21336, OutcomeValue<kPnForce, &PnDetailOutcome::CutShear>, kNotch},
    {"CUT_Tau", 21324, 21323, OutcomeValue<kPnStress, &PnDetailOutcome::CutTau>, kNotch},
    {"CUT_fvd", 21057, 21061, RecordValue<kPnStress, &CODE_Result::FvD>},
};

// "stress/(factor*strength) = ratio c 1.0" and its like: the stresses in kind 9 and the factors
// and ratio plain, all without unit names; c is '>' for a ratio above 1.0 in magnitude or no
// number.
struct PnLineTerm {
    int kind;
    double value;
};

std::string VerificationLine(PnDetailResults& d, std::string_view format, std::initializer_list<PnLineTerm> terms,
                             double ratio)
{
    std::vector<std::string> texts;
    for (const PnLineTerm& term : terms) texts.push_back(d.Number(term.kind, term.value));
    texts.push_back(d.Number(kPnPlain, ratio));
    texts.emplace_back(1, timbercommon::DetailComparison(ratio));
    if (texts.size() == 6)
        return modulecore::SafeFormat(format, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    return modulecore::SafeFormat(format, {texts[0], texts[1], texts[2], texts[3], texts[4]});
}

std::string ApexBendingLine(PnDetailResults& d)
{
    const PnDetailOutcome& r = d.Outcome();
    if (!std::isfinite(r.CurRatio1)) return PnNotCheckableLine(d, "apex", 0);
    return VerificationLine(d, "Sig m,alf,d/(kr*f m,y,d) = %s/(%s*%s) = %s %c 1.0",
                            {{kPnStress, r.SigMd}, {kPnPlain, r.Kr}, {kPnStress, d.Record().FmYD}}, r.CurRatio1);
}

std::string ApexTensionLine(PnDetailResults& d)
{
    const PnDetailOutcome& r = d.Outcome();
    if (!std::isfinite(r.CurRatio2)) return PnNotCheckableLine(d, "apex", 0);
    return VerificationLine(d, "Sig t,90,d/(kdis*(V/Vo)^-0.2*f t,90,d) = %s/(%s*(%s)^-0.2*%s) = %s %c 1.0",
                            {{kPnStress, r.SigT90d}, {kPnPlain, r.Kdis}, {kPnPlain, r.CurVolumeRatio},
                             {kPnStress, d.Record().Ft90D}},
                            r.CurRatio2);
}

std::string CompressionLine(PnDetailResults& d)
{
    const PnDetailOutcome& r = d.Outcome();
    if (!std::isfinite(r.TcRatio)) return PnNotCheckableLine(d, "compression", 0);
    return VerificationLine(d, "Sig c,90,d/(kc,90*f c,90,d) = %s/(%s*%s) = %s %c 1.0",
                            {{kPnStress, r.SigC90d}, {kPnPlain, r.Kc90}, {kPnStress, d.Record().Fc90D}}, r.TcRatio);
}

// The opening OpeningIndex; empty without its result.
std::string OpeningLine(PnDetailResults& d)
{
    const DTR_OpeningResult* opening = d.CurrentOpening();
    if (!opening) return {};
    const DTR_OpeningResult& r = *opening;
    if (!std::isfinite(r.Ratio)) return PnNotCheckableLine(d, "openings", d.OpeningIndex());
    return VerificationLine(d, "Tau z,d /(khol*f v,d) = %s/(%s*%s) = %s %c 1.0",
                            {{kPnStress, r.Tau}, {kPnPlain, r.Khol}, {kPnStress, d.Record().FvD}}, r.Ratio);
}

std::string NotchLine(PnDetailResults& d)
{
    const PnDetailOutcome& r = d.Outcome();
    if (!std::isfinite(r.CutRatio)) return PnNotCheckableLine(d, "notch", 0);
    return VerificationLine(d, "Tau z,d/(kv*f v,d) = %s/(%s*%s) = %s %c 1.0",
                            {{kPnStress, r.CutTau}, {kPnPlain, r.Kv}, {kPnStress, d.Record().FvD}}, r.CutRatio);
}

// "CUR_Type": the name of the beam kind, as the kind list of the dialog gives it.
std::string ApexKindName(PnDetailResults& d)
{
    switch (d.Outcome().CurType) {
    case 1: return d.Results().LoadText(24584);
    case 2: return d.Results().LoadText(24585);
    default: return d.Results().LoadText(24586);
    }
}

std::string OpeningNumber(PnDetailResults& d)
{
    return d.Results().LoadText(21295) + ' ' + std::to_string(d.OpeningIndex() + 1);
}

std::string NotchKindName(PnDetailResults& d) { return d.Results().LoadText(d.Data().Cuts.CutType ? 24633 : 24632); }

// A key of its own line, or of a language text (line null).
struct PnLineKey {
    std::string_view name;
    PnValueFn line;
    int text = 0;
};

constexpr PnLineKey kPnLineKeys[] = {
    {"CurvesTitle", nullptr, 24587},   {"TransCompTitle", nullptr, 21294}, {"OpeningsTitle", nullptr, 21310},
    {"CutsTitle", nullptr, 21325},     {"CUR_Type", ApexKindName},         {"OP_NumName", OpeningNumber},
    {"CUT_Type", NotchKindName},       {"CUR_VerLine1", ApexBendingLine},  {"CUR_VerLine2", ApexTensionLine},
    {"TC_VerLine", CompressionLine},   {"OP_VerLine", OpeningLine},        {"CUT_VerLine", NotchLine},
    {"MemberNotCheckable", PnDetailNotCheckableLine},
};

// The answer of stem + "Name", "Desc" or "Val"; none for another key.
std::optional<std::string> QuantityAnswer(PnDetailResults& d, std::string_view key)
{
    for (const PnQuantityKey& q : kPnQuantityKeys) {
        if (!key.starts_with(q.stem)) continue;
        const std::string_view part = key.substr(q.stem.size());
        if (part == "Name") return d.Results().LoadText(q.name);
        if (part == "Desc") return d.Results().LoadText(q.desc);
        if (part == "Val") return q.made && !q.made(d) ? std::string() : q.value(d);
    }
    return std::nullopt;
}

}  // namespace

LONG PnDetailResults::GetValueKey(const std::string& key, std::string& line, std::string&)
{
    const auto* fixed = std::ranges::find(kPnLineKeys, key, &PnLineKey::name);
    if (fixed != std::end(kPnLineKeys)) {
        line = fixed->line ? fixed->line(*this) : results_.LoadText(fixed->text);
        return 1;
    }
    std::optional<std::string> answer = QuantityAnswer(*this, key);
    if (!answer) return 0;
    line = std::move(*answer);
    return 1;
}

}  // namespace woodpol
