// The keys of the detailed report: its condition and value keys (its title and count keys are the
// framework's).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/timbercommon/condition_key.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/ec5_detail_verdict.h"
#include "modules/woodeu/catalogue/ec5_detail_report_keys.h"

namespace timberfw {

namespace {

// ---- condition keys: "IsOK", "IsNotOK", "IsNotCheckable" (a check not made); none matches no
// value ----

using Condition = std::optional<std::string> (*)(const DetailReportView&);

std::optional<std::string> TransCompCondition(const DetailReportView& view)
{
    return DetailRatioCondition(view.Checks(), kDetailPartCompression, 0);
}

std::optional<std::string> NotchCondition(const DetailReportView& view)
{
    return DetailRatioCondition(view.Checks(), kDetailPartNotch, 0);
}

std::optional<std::string> MemberState(const DetailReportView& view)
{
    if (!view.Calculated()) return std::nullopt;
    const std::optional<EC5_DetailVerdict> verdict = DetailChecksVerdict(view.Checks());
    return verdict ? verdict->condition : kDetailIsOk;
}

// Whether a check is switched on in the input of the last calculation.
template <bool (*On)(const EC5_DetailInput&)>
std::optional<std::string> SwitchedOn(const DetailReportView& view)
{
    const EC5_DetailInput* input = view.Input();
    if (!input) return std::nullopt;
    return On(*input) ? kDetailIsOk : kDetailIsNotOk;
}

bool TransCompOn(const EC5_DetailInput& input) { return input.TransComp.Enabled; }
bool OpeningsOn(const EC5_DetailInput& input) { return input.OpeningsOn(); }
bool CutsOn(const EC5_DetailInput& input) { return input.Notch.Enabled; }

std::optional<std::string> OpeningCondition(const DetailReportView& view)
{
    return DetailRatioCondition(view.Checks(), kDetailPartOpenings, view.Checks().CurrentOpening());
}

struct ConditionKeyEntry {
    const char* name;
    Condition answer;
};

constexpr ConditionKeyEntry kConditionKeys[] = {
    {"MemberState", MemberState},
    {"TransComp", SwitchedOn<TransCompOn>},
    {"Openings", SwitchedOn<OpeningsOn>},
    {"Cuts", SwitchedOn<CutsOn>},
    {"TransCompRat", TransCompCondition},
    {"OpeningsRat", OpeningCondition},
    {"CutsRat", NotchCondition},
};

}  // namespace

int DetailConditionKeys(const DetailReportView& view, std::string& key)
{
    return timbercommon::MatchConditionKey(key, [&view](std::string_view name) {
        const auto* found = std::find_if(std::begin(kConditionKeys), std::end(kConditionKeys),
                                         [name](const ConditionKeyEntry& entry) { return name == entry.name; });
        if (found == std::end(kConditionKeys)) return timbercommon::ConditionAnswer{};
        return timbercommon::ConditionAnswer{.known = true, .text = found->answer(view)};
    });
}

int DetailValueKeys(const DetailReportView& view, const std::string& key, std::string& text, std::string&)
{
    std::optional<std::string> value = DetailValueText(view, key);
    if (!value) return 0;
    text = std::move(*value);
    return 1;
}

}  // namespace timberfw
