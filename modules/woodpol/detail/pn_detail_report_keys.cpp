// The table, condition and text keys of the detailed report "woodpol_dr.rtf". The four part keys
// and "CutType" read the stored input; the ratio keys and "CurvesType" the last calculation. A
// ratio above 1.0 fails; one that is no number was not made: "IsNotCheckable", which neither
// passes nor fails.
#include <algorithm>
#include <string_view>

#include "common/timbercommon/condition_key.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {

const char* const kPnIsOk = "IsOK";
const char* const kPnIsNotOk = "IsNotOK";

const char* OkWhenOn(int enabled) { return enabled ? kPnIsOk : kPnIsNotOk; }

const char* RatioCondition(double ratio) { return PnDetailCondition({ratio}); }

// The openings of the stored positions, over their results; a switched-on opening without one was
// not made.
const char* OpeningsCondition(const PnDetailResults& d)
{
    return PnDetailCondition(PnCalculatedRatios(d, PnDetailPart::kOpenings));
}

const char* CurvesType(SHORT type)
{
    switch (type) {
    case 1: return "Type0";
    case 2: return "Type1";
    default: return "Type2";
    }
}

struct PnConditionKey {
    std::string_view name;
    const char* (*answer)(const PnDetailResults& d);
};

constexpr PnConditionKey kPnConditionKeys[] = {
    {"MemberState", PnDetailVerdict},
    {"TransComp", [](const PnDetailResults& d) { return OkWhenOn(d.Data().TransComp.Enabled); }},
    {"Openings", [](const PnDetailResults& d) { return OkWhenOn(d.Data().Openings.Enabled); }},
    {"Cuts", [](const PnDetailResults& d) { return OkWhenOn(d.Data().Cuts.Enabled); }},
    {"CutType", [](const PnDetailResults& d) { return d.Data().Cuts.CutType ? "Type1" : "Type0"; }},
    {"TransCompRat", [](const PnDetailResults& d) { return RatioCondition(d.Outcome().TcRatio); }},
    {"Curves", [](const PnDetailResults& d) { return OkWhenOn(d.Data().Curves.Enabled); }},
    {"OpeningsRat", OpeningsCondition},
    {"CutsRat", [](const PnDetailResults& d) { return RatioCondition(d.Outcome().CutRatio); }},
    {"CurvesRat1", [](const PnDetailResults& d) { return RatioCondition(d.Outcome().CurRatio1); }},
    {"CurvesRat2", [](const PnDetailResults& d) { return RatioCondition(d.Outcome().CurRatio2); }},
    {"CurvesType", [](const PnDetailResults& d) { return CurvesType(d.Outcome().CurType); }},
};

struct PnTextKey {
    std::string_view name;
    int text;  // 0: the member number
};

constexpr PnTextKey kPnTextKeys[] = {
    {"Title", 21291}, {"Title_Norm", 21292}, {"Title_BarNo", 21293}, {"BarNo", 0}, {"OK", 21069}, {"NotOK", 21226},
};

}  // namespace

LONG PnDetailResults::GetTableKey(const std::string& key)
{
    return key == "OpeningsCount" ? static_cast<LONG>(data_.Openings.Positions.size()) : 0;
}

LONG PnDetailResults::GetConditionKey(std::string& text)
{
    return timbercommon::MatchConditionKey(text, [this](std::string_view name) {
        const auto* key = std::ranges::find(kPnConditionKeys, name, &PnConditionKey::name);
        if (key == std::end(kPnConditionKeys)) return timbercommon::ConditionAnswer{};
        return timbercommon::ConditionAnswer{true, std::string(key->answer(*this))};
    });
}

LONG PnDetailResults::GetTextKey(std::string& text)
{
    const auto* key = std::ranges::find(kPnTextKeys, text, &PnTextKey::name);
    if (key == std::end(kPnTextKeys)) return 0;
    text = key->text ? results_.LoadText(key->text) : std::to_string(results_.GetPointInt9());
    return 1;
}

}  // namespace woodpol
